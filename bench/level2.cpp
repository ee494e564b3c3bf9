// The level-2 routines are bound by memory, so they are held to loops that only stream the matrix.

#include "level2.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace zupra::bench {
namespace {

using namespace parallel::blas;

// Integer sums may be reordered, so nothing but memory holds these loops back.
using word = std::uint64_t;
using stream_loop = void (*)(word* words, long count);

constexpr long n = level2_order;

// The sum is handed to DoNotOptimize, as otherwise nobody would use it and the reads could vanish.
void read_words(word* words, long count) {
  word sum = 0;
  for (long i = 0; i < count; ++i) sum += words[i];
  benchmark::DoNotOptimize(sum);
}

// Each word is read and written back, the same traffic as a rank-one update of the matrix.
void update_words(word* words, long count) {
  for (long i = 0; i < count; ++i) ++words[i];
}

template <class T>
measurement stream(const std::string& name, stream_loop loop) {
  // Columns are measured in 8-byte words: 4096 floats make 2048 words, 4096 cdoubles make 8192.
  constexpr long per_column = n * sizeof(T) / sizeof(word);
  // The shift applies to the whole product: for float, 4096 * 4096 * 4 bytes >> 20 gives 64.
  const std::string size = std::to_string(n * n * sizeof(T) >> 20) + " MiB";
  return {"OpenMP " + name + " of " + size, matrix_bytes<T>(), [=] {
            return [=, words = std::vector<word>(n * per_column, 1)]() mutable {
#pragma omp parallel for
              // One iteration streams one column, so the threads share the words in the same
              // pieces as matrix columns.
              for (long j = 0; j < n; ++j) loop(words.data() + j * per_column, per_column);
            };
          }};
}

// Calls run(A, x, y). The work is GEMV's, so that a ratio to that is the ratio of the times.
template <class T, class Run>
measurement on_matrix(const std::string& name, Run run) {
  return {name_of<T>(name) + " " + std::to_string(n), matrix_bytes<T>(), [=] {
            return [=, A = random_values<T>(n * n), x = random_values<T>(n),
                    y = random_values<T>(n)]() mutable { run(A.data(), x.data(), y.data()); };
          }};
}

// The parameter types name one instance for T, which lets callers pass a bare template name and
// have the right instance chosen.
template <class T>
void state_goals(decltype(ger_driver<T>) ger, decltype(symv_driver<T>) symv,
                 decltype(spmv_driver<T>) spmv) {
  for (const char trans : {'N', 'T'})
    goal({std::string("?GEMV 4096, ") + trans, "a streaming read", 0.6}, gemv_measurement<T>(trans),
         stream<T>("read", read_words));
  goal({"?GER, ?GERU 4096", "a streaming update", 0.6},
       on_matrix<T>(is_complex<T> ? "GERU" : "GER",
                    [=](T* A, T* x, T* y) { ger(n, n, 1, x, 1, y, 1, A, n); }),
       stream<T>("update", update_words));

  const std::string full = is_complex<T> ? "HEMV " : "SYMV ";
  const std::string packed = is_complex<T> ? "HPMV " : "SPMV ";
  // Work counts the full matrix although one triangle is stored, so 0.5 allows twice the time of
  // GEMV.
  const figure symmetric{"?SYMV, ?HEMV, ?SPMV, ?HPMV 4096", "?GEMV", 0.5};
  for (const char uplo : {'U', 'L'}) {
    goal(
        symmetric,
        on_matrix<T>(full + uplo, [=](T* A, T* x, T* y) { symv(uplo, n, 1, A, n, x, 1, 0, y, 1); }),
        gemv_measurement<T>('N'));
    // The packed form needs n(n+1)/2 elements and uses the front of the n * n buffer.
    goal(symmetric,
         on_matrix<T>(packed + uplo, [=](T* A, T* x, T* y) { spmv(uplo, n, 1, A, x, 1, 0, y, 1); }),
         gemv_measurement<T>('N'));
  }
}

const goals level2_goals([] {
  state_goals<float>(ger_driver, symv_driver, spmv_driver);
  state_goals<double>(ger_driver, symv_driver, spmv_driver);
  // Complex types fill the symmetric slots with Hermitian routines, matching the names chosen by
  // `is_complex`.
  state_goals<cfloat>(geru_driver, hemv_driver, hpmv_driver);
  state_goals<cdouble>(geru_driver, hemv_driver, hpmv_driver);
});

}  // namespace
}  // namespace zupra::bench
