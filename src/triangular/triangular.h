// The triangular solves and products with their arguments by value.
#pragma once

namespace zupra::parallel::blas {

// x := op(A)^-1 x, in full, packed and band storage.
template <class T>
void trsv_driver(char uplo, char trans, char diag, long n, const T* A, long lda, T* x, long incx);
template <class T>
void tpsv_driver(char uplo, char trans, char diag, long n, const T* AP, T* x, long incx);
template <class T>
void tbsv_driver(char uplo, char trans, char diag, long n, long k, const T* A, long lda, T* x,
                 long incx);

// x := op(A) x.
template <class T>
void trmv_driver(char uplo, char trans, char diag, long n, const T* A, long lda, T* x, long incx);
template <class T>
void tpmv_driver(char uplo, char trans, char diag, long n, const T* AP, T* x, long incx);
template <class T>
void tbmv_driver(char uplo, char trans, char diag, long n, long k, const T* A, long lda, T* x,
                 long incx);

}  // namespace zupra::parallel::blas
