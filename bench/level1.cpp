// The vector routines against plain OpenMP loops with the same arithmetic.

#include <benchmark/benchmark.h>

#include "bench.h"
#include "level1/level1.h"

namespace zupra::bench {
namespace {

using namespace parallel::blas;

// Calls run(x, y) on two vectors of n elements.
template <class T, class Run>
measurement on_vectors(const std::string& name, long n, Run run) {
  // Work is one call, so the ratio of two speeds is the inverse ratio of the times per call.
  return {name + " " + std::to_string(n), 1, [=] {
            // The closure owns both vectors and is mutable because routines write to them; what
            // one call leaves is the input of the next.
            return [=, x = random_values<T>(n), y = random_values<T>(n)]() mutable {
              run(x.data(), y.data());
            };
          }};
}

template <class T, class Routine, class Loop>
void against_openmp(const figure& line, const char* name, long n, Routine routine, Loop loop) {
  // Routine and loop get the same element type and length. Only the "OpenMP " prefix keeps their
  // names, and so their recorded speeds, apart.
  goal(line, on_vectors<T>(name_of<T>(name), n, routine),
       on_vectors<T>("OpenMP " + name_of<T>(name), n, loop));
}

// Each thread works on its own copy of `step`, so the captured pointers and alpha needn't be
// reloaded through a shared closure.
template <class Step>
void openmp_for(long n, Step step) {
#pragma omp parallel for firstprivate(step)
  for (long i = 0; i < n; ++i) step(i);
}

#pragma omp declare reduction(+ : cfloat, cdouble : omp_out += omp_in)

template <class T>
void dot_goal(const figure& line, long n) {
  against_openmp<T>(
      line, "DOT", n, [=](T* x, T* y) { benchmark::DoNotOptimize(dot_driver(n, x, 1, y, 1)); },
      [=](T* x, T* y) {
        T sum{};
#pragma omp parallel for reduction(+ : sum)
        for (long i = 0; i < n; ++i) sum = mul_add(x[i], y[i], sum);
        // Without a use of the sum the compiler could remove the whole loop.
        benchmark::DoNotOptimize(sum);
      });
}

template <class T>
void streaming_goals() {
  // 2^24 elements are 64 MiB per vector of floats and 256 MiB of cdouble.
  constexpr long n = 1 << 24;
  const figure line{"?AXPY, ?SCAL, ?COPY, ?DOT of 2^24", "an OpenMP loop", 0.85};
  const volatile real_of<T> minus_one = -1;  // keeps the data in range; not to be folded
  // At -1, SCAL only flips signs and AXPY moves y by x per call, so repeated calls can't grow the
  // values geometrically.
  const T alpha = real_of<T>(minus_one);
  against_openmp<T>(
      line, "AXPY", n, [=](T* x, T* y) { axpy_driver(n, alpha, x, 1, y, 1); },
      [=](T* x, T* y) { openmp_for(n, [=](long i) { y[i] = mul_add(alpha, x[i], y[i]); }); });
  against_openmp<T>(
      line, "SCAL", n, [=](T* x, T*) { scal_driver(n, alpha, x, 1); },
      [=](T* x, T*) { openmp_for(n, [=](long i) { x[i] = mul(alpha, x[i]); }); });
  against_openmp<T>(
      line, "COPY", n, [=](T* x, T* y) { copy_driver(n, x, 1, y, 1); },
      [=](T* x, T* y) { openmp_for(n, [=](long i) { y[i] = x[i]; }); });
  dot_goal<T>(line, n);
}

const goals level1_goals([] {
  streaming_goals<float>();
  streaming_goals<double>();
  streaming_goals<cfloat>();
  streaming_goals<cdouble>();
  // At 64 elements the cost of starting threads outweighs the arithmetic.
  dot_goal<float>({"SDOT of 64", "an OpenMP loop", 1}, 64);
});

}  // namespace
}  // namespace zupra::bench
