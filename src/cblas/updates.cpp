// The rank-1 and rank-2 updates. The transpose of x y^T is y x^T, and that of x y^H is
// conj(y) conj(x)^H.

#include "cblas/arguments.h"
#include "cblas/conjugation.h"
#include "level2/level2.h"

namespace zupra::cblas {

using namespace parallel::blas;

namespace {

// Calls use(vector, increment) with x, or if `conjugated` with its conjugate.
template <class T, class Use>
void with_vector(bool conjugated, long n, const T* x, long incx, Use use) {
  // A real vector is its own conjugate, so for a real T the flag is ignored and no copy is made.
  if constexpr (is_complex<T>) {
    // The copy is contiguous, hence the increment of 1, and it is freed once `use` returns, so
    // `use` must not keep the pointer. Without memory for it, `use` is not called and the matrix
    // stays as it was.
    if (conjugated) return with_conjugated_copy(n, x, incx, [&](const T* copy) { use(copy, 1); });
  }
  use(x, incx);
}

// For updates without a conjugation, real or complex. These need no copy in either order.
template <auto driver, class T>
void ger(CBLAS_ORDER order, long m, long n, T alpha, const T* x, long incx, const T* y, long incy,
         T* A, long lda) {
  if (!is_row_major(order)) return driver(m, n, alpha, x, incx, y, incy, A, lda);
  // The array read by columns is n by m and receives alpha y x^T, so the vectors trade places
  // together with their lengths and increments. For m = 2 and n = 3 the driver gets 3, 2 and y
  // first. alpha is a plain factor and stays.
  driver(n, m, alpha, y, incy, x, incx, A, lda);
}

// Not an instance of ger, because its two storage orders need different drivers.
template <class T>
void gerc(CBLAS_ORDER order, long m, long n, T alpha, const T* x, long incx, const T* y, long incy,
          T* A, long lda) {
  if (!is_row_major(order)) return gerc_driver(m, n, alpha, x, incx, y, incy, A, lda);
  // The transpose of x y^H is conj(y) x^T, in which x is not conjugated. gerc_driver would
  // conjugate its second vector, now x, so the plain update is used with y conjugated beforehand.
  // For x = 1, y = i and alpha = 1, both orders add -i.
  with_conjugated_copy(n, y, incy,
                       [&](const T* copy) { geru_driver(n, m, alpha, copy, 1, x, incx, A, lda); });
}

// Here and below, a complex matrix is Hermitian, and `matrix` is A and lda, or AP.
template <auto driver, class T, class... Matrix>
void syr(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, T alpha, const T* x, long incx,
         Matrix... matrix) {
  // The transpose of x x^H is conj(x) x^T, which is u u^H for u = conj(x). One copy is therefore
  // enough, and alpha, which is real here, needs no change.
  with_vector(is_row_major(order), n, x, incx, [&](const T* u, long incu) {
    driver(option(order, uplo), n, alpha, u, incu, matrix...);
  });
}

// In the Hermitian case this adds alpha x y^H + conj(alpha) y x^H, so the order of the vectors
// decides which product gets alpha itself.
template <auto driver, class T, class... Matrix>
void syr2(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, T alpha, const T* x, long incx, const T* y,
          long incy, Matrix... matrix) {
  if (!is_row_major(order))
    return driver(option(order, uplo), n, alpha, x, incx, y, incy, matrix...);
  // Passing true is right for real types too, as with_vector then hands over the vector itself.
  with_vector(true, n, x, incx, [&](const T* u, long incu) {
    // Nested so that both copies still exist when the driver runs. It runs only if both could be
    // made.
    with_vector(true, n, y, incy, [&](const T* v, long incv) {
      // With u = conj(x) and v = conj(y), the transposed update is alpha v u^H + conj(alpha) u
      // v^H. So v goes first and alpha stays as given. Keeping x first would put alpha on the
      // wrong product unless alpha were conjugated, as syr2k does for its matrices.
      driver(option(order, uplo), n, alpha, v, incv, u, incu, matrix...);
    });
  });
}

}  // namespace

// `update` is one of the functions above rather than a driver, so that gerc, which picks its own
// drivers, fits the same macro as ger.
#define ZUPRA_GER(name, T, update)                                                                \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, long m, long n, c_scalar<T> alpha,                    \
                         const c_element<T>* x, long incx, const c_element<T>* y, long incy,      \
                         c_element<T>* A, long lda) {                                             \
    update(order, m, n, value<T>(alpha), typed<T>(x), incx, typed<T>(y), incy, typed<T>(A), lda); \
  }

// ger is named with its driver, while T is deduced from the arguments. gerc has only T to deduce
// and is named alone.
ZUPRA_GER(cblas_sger, float, ger<ger_driver<float>>)
ZUPRA_GER(cblas_dger, double, ger<ger_driver<double>>)
ZUPRA_GER(cblas_cgeru, cfloat, ger<geru_driver<cfloat>>)
ZUPRA_GER(cblas_zgeru, cdouble, ger<geru_driver<cdouble>>)
ZUPRA_GER(cblas_cgerc, cfloat, gerc)
ZUPRA_GER(cblas_zgerc, cdouble, gerc)

#define ZUPRA_SYR(name, T, driver)                                                      \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, real_of<T> alpha,  \
                         const c_element<T>* x, long incx, c_element<T>* A, long lda) { \
    syr<driver>(order, uplo, n, T(alpha), typed<T>(x), incx, typed<T>(A), lda);         \
  }

ZUPRA_SYR(cblas_ssyr, float, syr_driver<float>)
ZUPRA_SYR(cblas_dsyr, double, syr_driver<double>)
ZUPRA_SYR(cblas_cher, cfloat, (her_driver<cfloat, cfloat>))
ZUPRA_SYR(cblas_zher, cdouble, (her_driver<cdouble, cdouble>))

#define ZUPRA_SPR(name, T, driver)                                                     \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, real_of<T> alpha, \
                         const c_element<T>* x, long incx, c_element<T>* AP) {         \
    syr<driver>(order, uplo, n, T(alpha), typed<T>(x), incx, typed<T>(AP));            \
  }

ZUPRA_SPR(cblas_sspr, float, spr_driver<float>)
ZUPRA_SPR(cblas_dspr, double, spr_driver<double>)
ZUPRA_SPR(cblas_chpr, cfloat, (hpr_driver<cfloat, cfloat>))
ZUPRA_SPR(cblas_zhpr, cdouble, (hpr_driver<cdouble, cdouble>))

#define ZUPRA_SYR2(name, T, driver)                                                          \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, c_scalar<T> alpha,      \
                         const c_element<T>* x, long incx, const c_element<T>* y, long incy, \
                         c_element<T>* A, long lda) {                                        \
    syr2<driver<T>>(order, uplo, n, value<T>(alpha), typed<T>(x), incx, typed<T>(y), incy,   \
                    typed<T>(A), lda);                                                       \
  }

ZUPRA_SYR2(cblas_ssyr2, float, syr2_driver)
ZUPRA_SYR2(cblas_dsyr2, double, syr2_driver)
ZUPRA_SYR2(cblas_cher2, cfloat, her2_driver)
ZUPRA_SYR2(cblas_zher2, cdouble, her2_driver)

#define ZUPRA_SPR2(name, T, driver)                                                          \
  ZUPRA_EXPORT void name(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, c_scalar<T> alpha,      \
                         const c_element<T>* x, long incx, const c_element<T>* y, long incy, \
                         c_element<T>* AP) {                                                 \
    syr2<driver<T>>(order, uplo, n, value<T>(alpha), typed<T>(x), incx, typed<T>(y), incy,   \
                    typed<T>(AP));                                                           \
  }

ZUPRA_SPR2(cblas_sspr2, float, spr2_driver)
ZUPRA_SPR2(cblas_dspr2, double, spr2_driver)
ZUPRA_SPR2(cblas_chpr2, cfloat, hpr2_driver)
ZUPRA_SPR2(cblas_zhpr2, cdouble, hpr2_driver)

}  // namespace zupra::cblas
