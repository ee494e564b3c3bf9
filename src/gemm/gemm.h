// The general matrix multiply, through which every level-3 routine multiplies.
#pragma once

#include "frame/scalar.h"
#include "frame/views.h"

namespace zupra::parallel::blas {

// C := alpha op(A) op(B) + beta C. Inside a task it starts a nested group, whose tasks overwrite
// the scratch of the calling thread.
template <class T>
void gemm_driver(char transa, char transb, long m, long n, long k, T alpha, const T* A, long lda,
                 const T* B, long ldb, T beta, T* C, long ldc);

// C := beta C over m x n elements, for a complex or a real beta. A zero beta stores zeros unread.
template <class S, class T>
void scale_matrix(long m, long n, S beta, matrix_view<T> C) {
  if (is_one(beta)) return;
  for (long j = 0; j < n; ++j)
    for (long i = 0; i < m; ++i) C(i, j) = is_zero(beta) ? T() : mul(beta, C(i, j));
}

}  // namespace zupra::parallel::blas
