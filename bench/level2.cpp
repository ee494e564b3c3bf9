// The level-2 routines are bound by memory, so they are held to loops that only stream the matrix.

#include "level2.h"

#include <cstdint>

namespace zupra::bench {
namespace {

using namespace parallel::blas;

constexpr long n = level2_order;

// Integer sums may be reordered, so nothing but memory holds this loop back.
template <class T>
measurement streaming_read() {
  return {"read of " + std::to_string(sizeof(T) * n * n >> 20) + " MiB", matrix_bytes<T>, [] {
            return [words = std::vector<std::uint64_t>(sizeof(T) * n * n / 8, 1)] {
              std::uint64_t sum = 0;
#pragma omp parallel for simd reduction(+ : sum)
              for (std::size_t i = 0; i < words.size(); ++i) sum += words[i];
              __asm__ volatile("" : : "r"(sum));
            };
          }};
}

template <class T>
void state_goals() {
  for (const char trans : {'N', 'T'}) goal(gemv_measurement<T>(trans), streaming_read<T>(), 0.6);
}

const goals level2_goals([] {
  state_goals<float>();
  state_goals<double>();
  state_goals<cfloat>();
  state_goals<cdouble>();
});

}  // namespace
}  // namespace zupra::bench
