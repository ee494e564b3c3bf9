// Level 3. A row-major call computes the transpose of its result, and never needs a copy.

#include "level3/level3.h"

#include <utility>

#include "cblas/arguments.h"
#include "gemm/gemm.h"

namespace zupra::cblas {

using namespace parallel::blas;

namespace {

// Handles both storage orders with one column-major driver. The transpose of op(A) op(B) is
// op(B)^T op(A)^T, so a row-major call becomes a product with the factors exchanged that writes
// the transpose of C, which is how the driver sees the caller's array.
template <class T>
void gemm(CBLAS_ORDER order, CBLAS_TRANSPOSE transa, CBLAS_TRANSPOSE transb, long m, long n, long k,
          T alpha, const T* A, long lda, const T* B, long ldb, T beta, T* C, long ldc) {
  // Each matrix keeps its own letter and leading dimension when it changes places. With A' for the
  // array of A read by columns, op(A)^T is the same op applied to A': for a conjugate transpose,
  // both are conj(A). Only m and n change roles. A row-major product of a 2 by 4 and a 4 by 3
  // matrix reaches the driver as m = 3, n = 2, k = 4.
  if (is_row_major(order))
    gemm_driver(option(transb), option(transa), n, m, k, alpha, B, ldb, A, lda, beta, C, ldc);
  else
    gemm_driver(option(transa), option(transb), m, n, k, alpha, A, lda, B, ldb, beta, C, ldc);
}

// Serves the symmetric and the Hermitian product alike. The transpose of a Hermitian matrix is
// again Hermitian, so the driver can read A' as it is and nothing has to be conjugated.
template <auto driver, class T>
void symm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, long m, long n, T alpha, const T* A,
          long lda, const T* B, long ldb, T beta, T* C, long ldc) {
  // B and C are m by n for the caller, but n by m when read by columns.
  if (is_row_major(order)) std::swap(m, n);
  // Transposing A B gives B^T A^T, so A changes sides, and its upper triangle by rows is the lower
  // one by columns. Row-major Left and Upper therefore arrive as 'R' and 'L'. An option outside
  // its enumeration arrives as 'X'.
  driver(option(order, side), option(order, uplo), m, n, alpha, A, lda, B, ldb, beta, C, ldc);
}

// S is separate from T because the Hermitian update takes real factors with complex matrices. C is
// n by n in either order, so n and k are not exchanged.
template <auto driver, class Symmetry, class S, class T>
void syrk(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k, S alpha,
          const T* A, long lda, S beta, T* C, long ldc) {
  // Here the transposition letter does change, as C is built from A and its own transpose. By
  // rows, A A^T is A'^T A', so NoTrans becomes 'T'. In the Hermitian case the transpose of A A^H
  // is A'^H A', so it becomes 'C'. A real alpha is the same in both.
  driver(option(order, uplo), option<Symmetry>(order, trans), n, k, alpha, A, lda, beta, C, ldc);
}

// Transposing exchanges the two products, and with them alpha and its conjugate.
template <auto driver, class Symmetry, class S, class T>
void syr2k(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k, T alpha,
           const T* A, long lda, const T* B, long ldb, S beta, T* C, long ldc) {
  // By rows, alpha A B^H + conj(alpha) B A^H transposes to alpha B'^H A' + conj(alpha) A'^H B'.
  // The driver puts its alpha on the product that starts with A, so 2 + 3i has to reach it as 2 -
  // 3i. beta needs no such step, since it is real in the Hermitian case.
  if (is_row_major(order)) alpha = Symmetry::mirror(alpha);
  // A and B stay in the caller's order, because the change to alpha already accounts for the
  // exchanged products. Swapping them as well would undo it.
  driver(option(order, uplo), option<Symmetry>(order, trans), n, k, alpha, A, lda, B, ldb, beta, C,
         ldc);
}

// Shared by the triangular products and solves, which both overwrite B and take the same
// arguments.
template <auto driver, class T>
void triangular(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, CBLAS_TRANSPOSE transa,
                CBLAS_DIAG diag, long m, long n, T alpha, const T* A, long lda, T* B, long ldb) {
  // B is the only matrix with two different dimensions, and read by columns it is n by m.
  if (is_row_major(order)) std::swap(m, n);
  // Side and triangle flip, but transa and diag stay: op(A)^T is the same op on A', and a
  // transposition leaves the diagonal in place. Row-major Left, Upper, ConjTrans becomes 'R', 'L',
  // 'C'. Since B is transposed along with A, no conjugation is left over as there is for a vector.
  driver(option(order, side), option(order, uplo), option(transa), option(diag), m, n, alpha, A,
         lda, B, ldb);
}

}  // namespace

// value<T> reads a complex alpha or beta through its pointer and passes it on by value, so both
// are fixed before C is written. The constness of each array chooses between the two overloads of
// typed, so that only C becomes a writable T*.
#define ZUPRA_GEMM(name, T)                                                                   \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_TRANSPOSE transa, CBLAS_TRANSPOSE transb,   \
                         long m, long n, long k, c_scalar<T> alpha, const c_element<T>* A,    \
                         long lda, const c_element<T>* B, long ldb, c_scalar<T> beta,         \
                         c_element<T>* C, long ldc) {                                         \
    gemm(order, transa, transb, m, n, k, value<T>(alpha), typed<T>(A), lda, typed<T>(B), ldb, \
         value<T>(beta), typed<T>(C), ldc);                                                   \
  }

// The C signatures of cgemm and zgemm differ only in name. A wrong T in this list would compile
// and misread the arrays.
ZUPRA_GEMM(cblas_sgemm, float)
ZUPRA_GEMM(cblas_dgemm, double)
ZUPRA_GEMM(cblas_cgemm, cfloat)
ZUPRA_GEMM(cblas_zgemm, cdouble)

#define ZUPRA_SYMM(name, T, driver)                                                               \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, long m, long n,     \
                         c_scalar<T> alpha, const c_element<T>* A, long lda,                      \
                         const c_element<T>* B, long ldb, c_scalar<T> beta, c_element<T>* C,      \
                         long ldc) {                                                              \
    symm<driver<T>>(order, side, uplo, m, n, value<T>(alpha), typed<T>(A), lda, typed<T>(B), ldb, \
                    value<T>(beta), typed<T>(C), ldc);                                            \
  }

ZUPRA_SYMM(cblas_ssymm, float, symm_driver)
ZUPRA_SYMM(cblas_dsymm, double, symm_driver)
ZUPRA_SYMM(cblas_csymm, cfloat, symm_driver)
ZUPRA_SYMM(cblas_zsymm, cdouble, symm_driver)
ZUPRA_SYMM(cblas_chemm, cfloat, hemm_driver)
ZUPRA_SYMM(cblas_zhemm, cdouble, hemm_driver)

// S is the type of alpha and beta.
#define ZUPRA_SYRK(name, T, S, driver, Symmetry)                                            \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, \
                         long k, c_scalar<S> alpha, const c_element<T>* A, long lda,        \
                         c_scalar<S> beta, c_element<T>* C, long ldc) {                     \
    syrk<driver<T>, Symmetry>(order, uplo, trans, n, k, value<S>(alpha), typed<T>(A), lda,  \
                              value<S>(beta), typed<T>(C), ldc);                            \
  }

ZUPRA_SYRK(cblas_ssyrk, float, float, syrk_driver, symmetric)
ZUPRA_SYRK(cblas_dsyrk, double, double, syrk_driver, symmetric)
ZUPRA_SYRK(cblas_csyrk, cfloat, cfloat, syrk_driver, symmetric)
ZUPRA_SYRK(cblas_zsyrk, cdouble, cdouble, syrk_driver, symmetric)
ZUPRA_SYRK(cblas_cherk, cfloat, float, herk_driver, hermitian)
ZUPRA_SYRK(cblas_zherk, cdouble, double, herk_driver, hermitian)

// S is the type of beta.
#define ZUPRA_SYR2K(name, T, S, driver, Symmetry)                                            \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n,  \
                         long k, c_scalar<T> alpha, const c_element<T>* A, long lda,         \
                         const c_element<T>* B, long ldb, c_scalar<S> beta, c_element<T>* C, \
                         long ldc) {                                                         \
    syr2k<driver<T>, Symmetry>(order, uplo, trans, n, k, value<T>(alpha), typed<T>(A), lda,  \
                               typed<T>(B), ldb, value<S>(beta), typed<T>(C), ldc);          \
  }

ZUPRA_SYR2K(cblas_ssyr2k, float, float, syr2k_driver, symmetric)
ZUPRA_SYR2K(cblas_dsyr2k, double, double, syr2k_driver, symmetric)
ZUPRA_SYR2K(cblas_csyr2k, cfloat, cfloat, syr2k_driver, symmetric)
ZUPRA_SYR2K(cblas_zsyr2k, cdouble, cdouble, syr2k_driver, symmetric)
ZUPRA_SYR2K(cblas_cher2k, cfloat, float, her2k_driver, hermitian)
ZUPRA_SYR2K(cblas_zher2k, cdouble, double, her2k_driver, hermitian)

#define ZUPRA_TRIANGULAR(name, T, driver)                                                      \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo,                  \
                         CBLAS_TRANSPOSE transa, CBLAS_DIAG diag, long m, long n,              \
                         c_scalar<T> alpha, const c_element<T>* A, long lda, c_element<T>* B,  \
                         long ldb) {                                                           \
    triangular<driver<T>>(order, side, uplo, transa, diag, m, n, value<T>(alpha), typed<T>(A), \
                          lda, typed<T>(B), ldb);                                              \
  }

ZUPRA_TRIANGULAR(cblas_strmm, float, trmm_driver)
ZUPRA_TRIANGULAR(cblas_dtrmm, double, trmm_driver)
ZUPRA_TRIANGULAR(cblas_ctrmm, cfloat, trmm_driver)
ZUPRA_TRIANGULAR(cblas_ztrmm, cdouble, trmm_driver)
ZUPRA_TRIANGULAR(cblas_strsm, float, trsm_driver)
ZUPRA_TRIANGULAR(cblas_dtrsm, double, trsm_driver)
ZUPRA_TRIANGULAR(cblas_ctrsm, cfloat, trsm_driver)
ZUPRA_TRIANGULAR(cblas_ztrsm, cdouble, trsm_driver)

}  // namespace zupra::cblas
