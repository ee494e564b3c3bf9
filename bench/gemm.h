// The speed of the matrix multiply, against which the routines built on it are measured.
#pragma once

#include "bench.h"
#include "gemm/gemm.h"

namespace zupra::bench {

// C := op(A) op(B), in flops. Named like "SGEMM NT 1920x1920x64, 1 context".
template <class T>
measurement gemm(char transa, char transb, long m, long n, long k, int contexts = 0) {
  using std::to_string;
  std::string name = name_of<T>("GEMM ") + transa + transb + ' ' + to_string(m) + 'x' +
                     to_string(n) + 'x' + to_string(k);
  if (contexts > 0) name += ", " + to_string(contexts) + (contexts > 1 ? " contexts" : " context");

  const auto prepare = [=] {
    return [=, A = random_values<T>(m * k), B = random_values<T>(k * n),
            C = std::vector<T>(m * n)]() mutable {
      parallel::blas::gemm_driver<T>(transa, transb, m, n, k, 1, A.data(), transa == 'N' ? m : k,
                                     B.data(), transb == 'N' ? k : n, 0, C.data(), m);
    };
  };
  return {name, flops<T> * m * n * k, prepare, contexts};
}

}  // namespace zupra::bench
