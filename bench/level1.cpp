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
  return {name + " " + std::to_string(n), 1, [=] {
            return [=, x = random_values<T>(n), y = random_values<T>(n)]() mutable {
              run(x.data(), y.data());
            };
          }};
}

template <class T, class Routine, class Loop>
void against_openmp(const char* name, long n, double ratio, Routine routine, Loop loop) {
  goal(on_vectors<T>(name_of<T>(name), n, routine),
       on_vectors<T>("OpenMP " + name_of<T>(name), n, loop), ratio);
}

template <class Step>
void openmp_for(long n, Step step) {
#pragma omp parallel for firstprivate(step)
  for (long i = 0; i < n; ++i) step(i);
}

#pragma omp declare reduction(+ : cfloat, cdouble : omp_out += omp_in)

template <class T>
void dot_goal(long n, double ratio) {
  against_openmp<T>(
      "DOT", n, ratio, [=](T* x, T* y) { benchmark::DoNotOptimize(dot_driver(n, x, 1, y, 1)); },
      [=](T* x, T* y) {
        T sum{};
#pragma omp parallel for reduction(+ : sum)
        for (long i = 0; i < n; ++i) sum = mul_add(x[i], y[i], sum);
        benchmark::DoNotOptimize(sum);
      });
}

template <class T>
void streaming_goals() {
  constexpr long n = 1 << 24;
  constexpr double ratio = 0.85;
  const volatile real_of<T> minus_one = -1;  // keeps the data in range; not to be folded
  const T alpha = real_of<T>(minus_one);
  against_openmp<T>(
      "AXPY", n, ratio, [=](T* x, T* y) { axpy_driver(n, alpha, x, 1, y, 1); },
      [=](T* x, T* y) { openmp_for(n, [=](long i) { y[i] = mul_add(alpha, x[i], y[i]); }); });
  against_openmp<T>(
      "SCAL", n, ratio, [=](T* x, T*) { scal_driver(n, alpha, x, 1); },
      [=](T* x, T*) { openmp_for(n, [=](long i) { x[i] = mul(alpha, x[i]); }); });
  against_openmp<T>(
      "COPY", n, ratio, [=](T* x, T* y) { copy_driver(n, x, 1, y, 1); },
      [=](T* x, T* y) { openmp_for(n, [=](long i) { y[i] = x[i]; }); });
  dot_goal<T>(n, ratio);
}

const goals level1_goals([] {
  streaming_goals<float>();
  streaming_goals<double>();
  streaming_goals<cfloat>();
  streaming_goals<cdouble>();
  dot_goal<float>(64, 1);
});

}  // namespace
}  // namespace zupra::bench
