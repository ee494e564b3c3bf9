// The triangular matrix-vector products and solves.

#include "triangular/triangular.h"

#include "cblas/arguments.h"
#include "cblas/conjugation.h"

namespace zupra::cblas {

using namespace parallel::blas;

namespace {

// `matrix` is what the driver takes between n and x.
template <auto driver, class T, class... Matrix>
void triangular(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                T* x, long incx, Matrix... matrix) {
  // A row-major A^H is conj(A'), where A' is the array read by columns, and the driver can only be
  // asked for A'. Conjugating x before and after closes the gap for products, as conj(A') x =
  // conj(A' conj(x)), and also for solves, as conj(A') z = x means A' conj(z) = conj(x).
  const bool conjugated = is_complex<T> && is_row_major(order) && trans == CblasConjTrans;
  // The object must live until the driver is done, so it is created in every case, and a length of
  // 0 makes both its passes do nothing. Since x is overwritten anyway, it is conjugated in place
  // and no memory is needed.
  const scoped_conjugation vector(conjugated ? n : 0, x, incx);
  // Row-major Upper with ConjTrans becomes 'L' and 'N'. To solve A^H z = 1 with A = i, the driver
  // solves i w = 1, giving w = -i, and the conjugation at the end of the scope makes it z = i.
  driver(option(order, uplo), option(order, trans), option(diag), n, matrix..., x, incx);
}

}  // namespace

// The matrix arguments come last in the call so that they form the pack: A and lda here, k, A and
// lda for a band, and AP alone for packed storage.
#define ZUPRA_FULL(name, T, driver)                                                          \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans,          \
                         CBLAS_DIAG diag, long n, const c_element<T>* A, long lda,           \
                         c_element<T>* x, long incx) {                                       \
    triangular<driver<T>>(order, uplo, trans, diag, n, typed<T>(x), incx, typed<T>(A), lda); \
  }

// Products and solves differ only in the driver, as both replace x with their result.
ZUPRA_FULL(cblas_strmv, float, trmv_driver)
ZUPRA_FULL(cblas_dtrmv, double, trmv_driver)
ZUPRA_FULL(cblas_ctrmv, cfloat, trmv_driver)
ZUPRA_FULL(cblas_ztrmv, cdouble, trmv_driver)
ZUPRA_FULL(cblas_strsv, float, trsv_driver)
ZUPRA_FULL(cblas_dtrsv, double, trsv_driver)
ZUPRA_FULL(cblas_ctrsv, cfloat, trsv_driver)
ZUPRA_FULL(cblas_ztrsv, cdouble, trsv_driver)

#define ZUPRA_BAND(name, T, driver)                                                             \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans,             \
                         CBLAS_DIAG diag, long n, long k, const c_element<T>* A, long lda,      \
                         c_element<T>* x, long incx) {                                          \
    triangular<driver<T>>(order, uplo, trans, diag, n, typed<T>(x), incx, k, typed<T>(A), lda); \
  }

ZUPRA_BAND(cblas_stbmv, float, tbmv_driver)
ZUPRA_BAND(cblas_dtbmv, double, tbmv_driver)
ZUPRA_BAND(cblas_ctbmv, cfloat, tbmv_driver)
ZUPRA_BAND(cblas_ztbmv, cdouble, tbmv_driver)
ZUPRA_BAND(cblas_stbsv, float, tbsv_driver)
ZUPRA_BAND(cblas_dtbsv, double, tbsv_driver)
ZUPRA_BAND(cblas_ctbsv, cfloat, tbsv_driver)
ZUPRA_BAND(cblas_ztbsv, cdouble, tbsv_driver)

#define ZUPRA_PACKED(name, T, driver)                                                      \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans,        \
                         CBLAS_DIAG diag, long n, const c_element<T>* AP, c_element<T>* x, \
                         long incx) {                                                      \
    triangular<driver<T>>(order, uplo, trans, diag, n, typed<T>(x), incx, typed<T>(AP));   \
  }

ZUPRA_PACKED(cblas_stpmv, float, tpmv_driver)
ZUPRA_PACKED(cblas_dtpmv, double, tpmv_driver)
ZUPRA_PACKED(cblas_ctpmv, cfloat, tpmv_driver)
ZUPRA_PACKED(cblas_ztpmv, cdouble, tpmv_driver)
ZUPRA_PACKED(cblas_stpsv, float, tpsv_driver)
ZUPRA_PACKED(cblas_dtpsv, double, tpsv_driver)
ZUPRA_PACKED(cblas_ctpsv, cfloat, tpsv_driver)
ZUPRA_PACKED(cblas_ztpsv, cdouble, tpsv_driver)

}  // namespace zupra::cblas
