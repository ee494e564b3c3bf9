// The matrix-vector products and rank updates with their arguments by value. <zupra/level2.h> says
// what they compute. The symmetric ones exist for real elements, the Hermitian ones for complex.
#pragma once

#include "frame/scalar.h"

namespace zupra::parallel::blas {

// On the calling thread, at any size, for arguments that are known to be valid.
template <class T>
void gemv_serial(char trans, long m, long n, T alpha, const T* A, long lda, const T* x, long incx,
                 T beta, T* y, long incy);

// Inside a task it starts a nested group, which leaves the scratch alone if an increment is 1.
template <class T>
void gemv_driver(char trans, long m, long n, T alpha, const T* A, long lda, const T* x, long incx,
                 T beta, T* y, long incy);

template <class T>
void gbmv_driver(char trans, long m, long n, long kl, long ku, T alpha, const T* A, long lda,
                 const T* x, long incx, T beta, T* y, long incy);

template <class T>
void symv_driver(char uplo, long n, T alpha, const T* A, long lda, const T* x, long incx, T beta,
                 T* y, long incy);
template <class T>
void hemv_driver(char uplo, long n, T alpha, const T* A, long lda, const T* x, long incx, T beta,
                 T* y, long incy);

template <class T>
void spmv_driver(char uplo, long n, T alpha, const T* AP, const T* x, long incx, T beta, T* y,
                 long incy);
template <class T>
void hpmv_driver(char uplo, long n, T alpha, const T* AP, const T* x, long incx, T beta, T* y,
                 long incy);

template <class T>
void sbmv_driver(char uplo, long n, long k, T alpha, const T* A, long lda, const T* x, long incx,
                 T beta, T* y, long incy);
template <class T>
void hbmv_driver(char uplo, long n, long k, T alpha, const T* A, long lda, const T* x, long incx,
                 T beta, T* y, long incy);

template <class T>
void ger_driver(long m, long n, T alpha, const T* x, long incx, const T* y, long incy, T* A,
                long lda);
template <class T>
void geru_driver(long m, long n, T alpha, const T* x, long incx, const T* y, long incy, T* A,
                 long lda);
template <class T>
void gerc_driver(long m, long n, T alpha, const T* x, long incx, const T* y, long incy, T* A,
                 long lda);

template <class T>
void syr_driver(char uplo, long n, T alpha, const T* x, long incx, T* A, long lda);
// Here and in hpr_driver, S is T or its real type.
template <class T, class S>
void her_driver(char uplo, long n, S alpha, const T* x, long incx, T* A, long lda);

template <class T>
void spr_driver(char uplo, long n, T alpha, const T* x, long incx, T* AP);
template <class T, class S>
void hpr_driver(char uplo, long n, S alpha, const T* x, long incx, T* AP);

template <class T>
void syr2_driver(char uplo, long n, T alpha, const T* x, long incx, const T* y, long incy, T* A,
                 long lda);
template <class T>
void her2_driver(char uplo, long n, T alpha, const T* x, long incx, const T* y, long incy, T* A,
                 long lda);

template <class T>
void spr2_driver(char uplo, long n, T alpha, const T* x, long incx, const T* y, long incy, T* AP);
template <class T>
void hpr2_driver(char uplo, long n, T alpha, const T* x, long incx, const T* y, long incy, T* AP);

}  // namespace zupra::parallel::blas
