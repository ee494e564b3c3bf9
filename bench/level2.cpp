// The level-2 routines are bound by memory, so they are held to loops that only stream the matrix.
//
// Those loops run as tasks too. OpenMP gives each core the same piece every time, which a large
// cache then keeps from one repetition to the next; that ratio is only reported.

#include "level2.h"

#include <benchmark/benchmark.h>

#include <cstdint>

#include "threading/launch.h"

namespace zupra::bench {

// Integer sums may be reordered, so nothing but memory holds these loops back.
using word = std::uint64_t;
using stream_loop = void (*)(word* words, long count);

template <class Loop>
struct stream_object {
  Loop loop;
  word* words;
};

template <class Loop>
void stream_task_run(const threading::task_object<stream_object<Loop>>& task, threading::scratch&) {
  task.record->loop(task.record->words + task.begin1, task.first().size());
}
ZUPRA_TASK_TYPE(stream_object, stream_task_run)

namespace {

using namespace parallel::blas;

constexpr long n = level2_order;

void read_words(word* words, long count) {
  word sum = 0;
  for (long i = 0; i < count; ++i) sum += words[i];
  benchmark::DoNotOptimize(sum);
}

void update_words(word* words, long count) {
  for (long i = 0; i < count; ++i) ++words[i];
}

template <class T>
measurement stream(const std::string& name, stream_loop loop, bool with_openmp) {
  constexpr long per_column = n * sizeof(T) / sizeof(word);
  const std::string size = std::to_string(n * n * sizeof(T) >> 20) + " MiB";
  return {(with_openmp ? "OpenMP " : "") + name + " of " + size, matrix_bytes<T>(), [=] {
            return [=, words = std::vector<word>(n * per_column, 1)]() mutable {
              stream_object<stream_loop> record{loop, words.data()};
              if (!with_openmp)
                return threading::launch_tasks_2d(words.size(), per_column, 1, 1, &record);
#pragma omp parallel for
              for (long j = 0; j < n; ++j) loop(record.words + j * per_column, per_column);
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

template <class T>
void against_streams(const measurement& subject, const std::string& name, stream_loop loop) {
  goal(subject, stream<T>(name, loop, false), 0.6);
  goal(subject, stream<T>(name, loop, true), 0);
}

template <class T>
void state_goals(decltype(ger_driver<T>) ger, decltype(symv_driver<T>) symv,
                 decltype(spmv_driver<T>) spmv) {
  for (const char trans : {'N', 'T'})
    against_streams<T>(gemv_measurement<T>(trans), "read", read_words);
  against_streams<T>(on_matrix<T>(is_complex<T> ? "GERU" : "GER",
                                  [=](T* A, T* x, T* y) { ger(n, n, 1, x, 1, y, 1, A, n); }),
                     "update", update_words);

  const std::string full = is_complex<T> ? "HEMV " : "SYMV ";
  const std::string packed = is_complex<T> ? "HPMV " : "SPMV ";
  for (const char uplo : {'U', 'L'}) {
    goal(
        on_matrix<T>(full + uplo, [=](T* A, T* x, T* y) { symv(uplo, n, 1, A, n, x, 1, 0, y, 1); }),
        gemv_measurement<T>('N'), 0.5);
    goal(on_matrix<T>(packed + uplo, [=](T* A, T* x, T* y) { spmv(uplo, n, 1, A, x, 1, 0, y, 1); }),
         gemv_measurement<T>('N'), 0.5);
  }
}

const goals level2_goals([] {
  state_goals<float>(ger_driver, symv_driver, spmv_driver);
  state_goals<double>(ger_driver, symv_driver, spmv_driver);
  state_goals<cfloat>(geru_driver, hemv_driver, hpmv_driver);
  state_goals<cdouble>(geru_driver, hemv_driver, hpmv_driver);
});

}  // namespace
}  // namespace zupra::bench
