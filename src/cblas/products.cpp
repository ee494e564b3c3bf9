// The matrix-vector products y := alpha op(A) x + beta y.

#include "cblas/arguments.h"
#include "cblas/conjugation.h"
#include "level2/level2.h"

namespace zupra::cblas {

using namespace parallel::blas;

namespace {

// Calls product(alpha, x, incx, beta), which updates y. If `conjugated`, it does so in a way that
// has the effect of conjugating the product's matrix.
template <class T, class Product>
void multiply(bool conjugated, T alpha, long x_length, const T* x, long incx, T beta, long y_length,
              T* y, long incy, Product product) {
  // For a real T the flag has no effect, as a real matrix is its own conjugate. Callers may thus
  // pass is_row_major(order) without looking at the type.
  if constexpr (is_complex<T>) {
    // x belongs to the caller and is const, so it is conjugated in a copy. If there is no memory
    // for that copy, the lambda does not run, and y keeps its old values.
    if (conjugated)
      return with_conjugated_copy(x_length, x, incx, [&](const T* copy) {
        // Conjugates y now and again when the lambda ends. It must be declared before the product,
        // so that the driver adds to conj(y) and the second pass turns the whole sum back.
        const scoped_conjugation output(y_length, y, incy);
        // The last conjugation of y also falls on the scalars, so they go in conjugated to come
        // out right. Take A = i, x = 1, y = 2i and alpha = beta = 1, where conj(A) x + y is i: y
        // becomes -2i, the product makes it i - 2i = -i, and the final pass gives i.
        product(conjugate(alpha), copy, 1, conjugate(beta));
      });
  }
  product(alpha, x, incx, beta);
}

// A vector has no storage order, so the result is not transposed with A. Instead, a row-major call
// asks for the opposite transposition of the array read by columns.
template <class T>
void gemv(CBLAS_ORDER order, CBLAS_TRANSPOSE trans, long m, long n, T alpha, const T* A, long lda,
          const T* x, long incx, T beta, T* y, long incy) {
  const bool by_rows = is_row_major(order);
  // A row-major A^H is conj(A'), which no driver letter expresses. The lengths m for x and n for y
  // are those of a conjugate transpose. In other cases they may be the wrong way round, but then
  // multiply does not use them.
  multiply(by_rows && trans == CblasConjTrans, alpha, m, x, incx, beta, n, y, incy,
           [&](T a, const T* v, long incv, T b) {
             // A row-major 2 by 3 matrix with NoTrans is passed as 'T', 3, 2, so x still has 3
             // elements and y 2. The lambda must use its parameters a, v, incv and b, not the
             // captured alpha, x, incx and beta, or the conjugation would be lost.
             gemv_driver(option(order, trans), by_rows ? n : m, by_rows ? m : n, a, A, lda, v, incv,
                         b, y, incy);
           });
}

// The same scheme as gemv, for a matrix of which only kl diagonals below and ku above the main one
// are stored.
template <class T>
void gbmv(CBLAS_ORDER order, CBLAS_TRANSPOSE trans, long m, long n, long kl, long ku, T alpha,
          const T* A, long lda, const T* x, long incx, T beta, T* y, long incy) {
  const bool by_rows = is_row_major(order);
  multiply(by_rows && trans == CblasConjTrans, alpha, m, x, incx, beta, n, y, incy,
           [&](T a, const T* v, long incv, T b) {
             // Transposing turns the diagonals below the main one into those above it, so the two
             // counts change places with the dimensions. A row-major band with kl = 1 and ku = 2
             // reaches the driver as 2 and 1.
             gbmv_driver(option(order, trans), by_rows ? n : m, by_rows ? m : n, by_rows ? ku : kl,
                         by_rows ? kl : ku, a, A, lda, v, incv, b, y, incy);
           });
}

// Here and below, a complex matrix is Hermitian, so that its transpose is its conjugate.
// `matrix` is A and lda, or AP.
template <auto driver, class T, class... Matrix>
void symv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, T alpha, const T* x, long incx, T beta, T* y,
          long incy, Matrix... matrix) {
  // Any complex row-major call needs the conjugation, because the array read by columns holds A^T
  // = conj(A). A is square, so both vectors have length n.
  multiply(is_row_major(order), alpha, n, x, incx, beta, n, y, incy,
           [&](T a, const T* v, long incv, T b) {
             // The pack expands between a and v, where the drivers expect the matrix. Flipping the
             // triangle also suits packed storage: for n = 3, the upper triangle by rows is a11
             // a12 a13 a22 a23 a33, which is also the lower triangle of the transpose by columns.
             driver(option(order, uplo), n, a, matrix..., v, incv, b, y, incy);
           });
}

// Kept apart from symv because k stands before alpha in the driver's arguments, where the trailing
// pack cannot put it.
template <auto driver, class T>
void sbmv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, long k, T alpha, const T* A, long lda,
          const T* x, long incx, T beta, T* y, long incy) {
  multiply(is_row_major(order), alpha, n, x, incx, beta, n, y, incy,
           [&](T a, const T* v, long incv, T b) {
             // k needs no counterpart to exchange with, since a symmetric or Hermitian band is
             // equally wide on both sides. Only the stored triangle changes.
             driver(option(order, uplo), n, k, a, A, lda, v, incv, b, y, incy);
           });
}

}  // namespace

// Both scalars are read before the call, so the lambda in gemv works on values and not on the
// caller's pointers.
#define ZUPRA_GEMV(name, T)                                                                        \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_TRANSPOSE trans, long m, long n,                 \
                         c_scalar<T> alpha, const c_element<T>* A, long lda,                       \
                         const c_element<T>* x, long incx, c_scalar<T> beta, c_element<T>* y,      \
                         long incy) {                                                              \
    gemv(order, trans, m, n, value<T>(alpha), typed<T>(A), lda, typed<T>(x), incx, value<T>(beta), \
         typed<T>(y), incy);                                                                       \
  }

ZUPRA_GEMV(cblas_sgemv, float)
ZUPRA_GEMV(cblas_dgemv, double)
ZUPRA_GEMV(cblas_cgemv, cfloat)
ZUPRA_GEMV(cblas_zgemv, cdouble)

#define ZUPRA_GBMV(name, T)                                                                   \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_TRANSPOSE trans, long m, long n, long kl,   \
                         long ku, c_scalar<T> alpha, const c_element<T>* A, long lda,         \
                         const c_element<T>* x, long incx, c_scalar<T> beta, c_element<T>* y, \
                         long incy) {                                                         \
    gbmv(order, trans, m, n, kl, ku, value<T>(alpha), typed<T>(A), lda, typed<T>(x), incx,    \
         value<T>(beta), typed<T>(y), incy);                                                  \
  }

ZUPRA_GBMV(cblas_sgbmv, float)
ZUPRA_GBMV(cblas_dgbmv, double)
ZUPRA_GBMV(cblas_cgbmv, cfloat)
ZUPRA_GBMV(cblas_zgbmv, cdouble)

#define ZUPRA_SYMV(name, T, driver)                                                         \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, c_scalar<T> alpha,     \
                         const c_element<T>* A, long lda, const c_element<T>* x, long incx, \
                         c_scalar<T> beta, c_element<T>* y, long incy) {                    \
    symv<driver<T>>(order, uplo, n, value<T>(alpha), typed<T>(x), incx, value<T>(beta),     \
                    typed<T>(y), incy, typed<T>(A), lda);                                   \
  }

ZUPRA_SYMV(cblas_ssymv, float, symv_driver)
ZUPRA_SYMV(cblas_dsymv, double, symv_driver)
ZUPRA_SYMV(cblas_chemv, cfloat, hemv_driver)
ZUPRA_SYMV(cblas_zhemv, cdouble, hemv_driver)

#define ZUPRA_SBMV(name, T, driver)                                                             \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, long k, c_scalar<T> alpha, \
                         const c_element<T>* A, long lda, const c_element<T>* x, long incx,     \
                         c_scalar<T> beta, c_element<T>* y, long incy) {                        \
    sbmv<driver<T>>(order, uplo, n, k, value<T>(alpha), typed<T>(A), lda, typed<T>(x), incx,    \
                    value<T>(beta), typed<T>(y), incy);                                         \
  }

ZUPRA_SBMV(cblas_ssbmv, float, sbmv_driver)
ZUPRA_SBMV(cblas_dsbmv, double, sbmv_driver)
ZUPRA_SBMV(cblas_chbmv, cfloat, hbmv_driver)
ZUPRA_SBMV(cblas_zhbmv, cdouble, hbmv_driver)

#define ZUPRA_SPMV(name, T, driver)                                                     \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, c_scalar<T> alpha, \
                         const c_element<T>* AP, const c_element<T>* x, long incx,      \
                         c_scalar<T> beta, c_element<T>* y, long incy) {                \
    symv<driver<T>>(order, uplo, n, value<T>(alpha), typed<T>(x), incx, value<T>(beta), \
                    typed<T>(y), incy, typed<T>(AP));                                   \
  }

ZUPRA_SPMV(cblas_sspmv, float, spmv_driver)
ZUPRA_SPMV(cblas_dspmv, double, spmv_driver)
ZUPRA_SPMV(cblas_chpmv, cfloat, hpmv_driver)
ZUPRA_SPMV(cblas_zhpmv, cdouble, hpmv_driver)

}  // namespace zupra::cblas
