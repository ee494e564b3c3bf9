// GEMV at a size that is bound by memory: the yardstick of the other matrix-vector routines.
#pragma once

#include "bench.h"
#include "level2/level2.h"

namespace zupra::bench {

constexpr long level2_order = 4096;

template <class T>
double matrix_bytes(long n = level2_order) {
  return 1.0 * sizeof(T) * n * n;
}

// Its work is the bytes of the matrix.
template <class T>
measurement gemv_measurement(char trans, long n = level2_order) {
  return {name_of<T>("GEMV ") + trans + " " + std::to_string(n), matrix_bytes<T>(n), [=] {
            return [=, A = random_values<T>(n * n), x = random_values<T>(n),
                    y = std::vector<T>(n)]() mutable {
              parallel::blas::gemv_driver<T>(trans, n, n, 1, A.data(), n, x.data(), 1, 0, y.data(),
                                             1);
            };
          }};
}

}  // namespace zupra::bench
