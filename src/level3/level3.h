// The symmetric, Hermitian and triangular level-3 routines, with their arguments by value. Each
// computes its diagonal blocks with serial loops and the rest with the general matrix multiply.
#pragma once

#include "frame/scalar.h"

namespace zupra::parallel::blas {

template <class T>
void symm_driver(char side, char uplo, long m, long n, T alpha, const T* A, long lda, const T* B,
                 long ldb, T beta, T* C, long ldc);
template <class T>
void hemm_driver(char side, char uplo, long m, long n, T alpha, const T* A, long lda, const T* B,
                 long ldb, T beta, T* C, long ldc);

template <class T>
void syrk_driver(char uplo, char trans, long n, long k, T alpha, const T* A, long lda, T beta, T* C,
                 long ldc);
template <class T>
void herk_driver(char uplo, char trans, long n, long k, real_of<T> alpha, const T* A, long lda,
                 real_of<T> beta, T* C, long ldc);

template <class T>
void syr2k_driver(char uplo, char trans, long n, long k, T alpha, const T* A, long lda, const T* B,
                  long ldb, T beta, T* C, long ldc);
template <class T>
void her2k_driver(char uplo, char trans, long n, long k, T alpha, const T* A, long lda, const T* B,
                  long ldb, real_of<T> beta, T* C, long ldc);

template <class T>
void trmm_driver(char side, char uplo, char transa, char diag, long m, long n, T alpha, const T* A,
                 long lda, T* B, long ldb);
template <class T>
void trsm_driver(char side, char uplo, char transa, char diag, long m, long n, T alpha, const T* A,
                 long lda, T* B, long ldb);

}  // namespace zupra::parallel::blas
