// Level 1 has neither a storage order nor options: each function is its driver.

#include "level1/level1.h"

#include "cblas/arguments.h"

namespace zupra::cblas {

using namespace parallel::blas;

// Real and complex versions share one body. c_element<T> makes the pointer a const void* for a
// complex T and a const T* otherwise, and typed<T> turns either back into a const T*, from which
// the driver template finds its precision. Result is an argument of its own because it does not
// follow from T: an index search returns CBLAS_INDEX whatever the elements are. n and incx go
// through unchanged, so what happens for an empty vector is up to the driver.
#define ZUPRA_REDUCTION(Result, name, T, driver)                       \
  ZUPRA_EXPORT Result name(long n, const c_element<T>* x, long incx) { \
    return driver(n, typed<T>(x), incx);                               \
  }

// The driver's index is returned with no offset added, so the base it counts from is the one a C
// caller sees. For sums and norms of complex vectors, Result is the real type: cblas_scasum reads
// cfloat elements and returns a float.
ZUPRA_REDUCTION(CBLAS_INDEX, cblas_isamax, float, amax_driver)
ZUPRA_REDUCTION(CBLAS_INDEX, cblas_idamax, double, amax_driver)
ZUPRA_REDUCTION(CBLAS_INDEX, cblas_icamax, cfloat, amax_driver)
ZUPRA_REDUCTION(CBLAS_INDEX, cblas_izamax, cdouble, amax_driver)
ZUPRA_REDUCTION(CBLAS_INDEX, cblas_isamin, float, amin_driver)
ZUPRA_REDUCTION(CBLAS_INDEX, cblas_idamin, double, amin_driver)
ZUPRA_REDUCTION(CBLAS_INDEX, cblas_icamin, cfloat, amin_driver)
ZUPRA_REDUCTION(CBLAS_INDEX, cblas_izamin, cdouble, amin_driver)
ZUPRA_REDUCTION(float, cblas_sasum, float, asum_driver)
ZUPRA_REDUCTION(double, cblas_dasum, double, asum_driver)
ZUPRA_REDUCTION(float, cblas_scasum, cfloat, asum_driver)
ZUPRA_REDUCTION(double, cblas_dzasum, cdouble, asum_driver)
ZUPRA_REDUCTION(float, cblas_snrm2, float, nrm2_driver)
ZUPRA_REDUCTION(double, cblas_dnrm2, double, nrm2_driver)
ZUPRA_REDUCTION(float, cblas_scnrm2, cfloat, nrm2_driver)
ZUPRA_REDUCTION(double, cblas_dznrm2, cdouble, nrm2_driver)

ZUPRA_EXPORT float cblas_scabs1(const void* z) { return cabs1(value<cfloat>(z)); }
// A complex scalar arrives by address, so z must point to a readable cdouble. The result is the
// sum of the absolute values of the two parts, not the modulus: 3 - 4i gives 7, not 5.
ZUPRA_EXPORT double cblas_dcabs1(const void* z) { return cabs1(value<cdouble>(z)); }

// For real elements only, so the pointers need no casts and the result can be returned by value.
// Result is separate from T because cblas_dsdot takes floats and returns a double.
#define ZUPRA_DOT(Result, name, T, driver)                                         \
  ZUPRA_EXPORT Result name(long n, const T* x, long incx, const T* y, long incy) { \
    return driver(n, x, incx, y, incy);                                            \
  }

// cblas_dsdot has a driver of its own, because widening a finished float result could not bring
// back digits already rounded away. With x = y = (1, 2^-15) the sum is 1 + 2^-30, which a double
// holds but a float rounds to 1.
ZUPRA_DOT(float, cblas_sdot, float, dot_driver)
ZUPRA_DOT(double, cblas_ddot, double, dot_driver)
ZUPRA_DOT(double, cblas_dsdot, float, sdot_driver)

ZUPRA_EXPORT float cblas_sdsdot(long n, float sb, const float* x, long incx, const float* y,
                                long incy) {
  // sb is handed to the driver instead of being added to its result here, so that it can join the
  // sum before the rounding to float. With sb = -1 and x = y = (1, 2^-15), the exact answer is
  // 2^-30, while adding sb to a dot product already rounded to 1 would give 0.
  return sdot_b_driver(n, sb, x, incx, y, incy);
}

// A complex dot product goes out through `result`, since this C interface returns no complex
// number by value. The store happens on every call, whatever n is, so `result` must always point
// to a writable T. It comes after the driver has returned, so `result` may even be an element of x
// or y.
#define ZUPRA_DOT_SUB(name, T, driver)                                               \
  ZUPRA_EXPORT void name(long n, const void* x, long incx, const void* y, long incy, \
                         void* result) {                                             \
    *typed<T>(result) = driver(n, typed<T>(x), incx, typed<T>(y), incy);             \
  }

// The dotu functions multiply the elements as they are, and the dotc functions conjugate x first.
// For x = y = i with n = 1, the first gives -1 and the second 1. As both precisions have the same
// void* signature, the compiler cannot notice a T that does not fit the name.
ZUPRA_DOT_SUB(cblas_cdotu_sub, cfloat, dot_driver)
ZUPRA_DOT_SUB(cblas_zdotu_sub, cdouble, dot_driver)
ZUPRA_DOT_SUB(cblas_cdotc_sub, cfloat, dotc_driver)
ZUPRA_DOT_SUB(cblas_zdotc_sub, cdouble, dotc_driver)

#define ZUPRA_AXPY(name, T)                                                           \
  ZUPRA_EXPORT void name(long n, c_scalar<T> alpha, const c_element<T>* x, long incx, \
                         c_element<T>* y, long incy) {                                \
    axpy_driver(n, value<T>(alpha), typed<T>(x), incx, typed<T>(y), incy);            \
  }

ZUPRA_AXPY(cblas_saxpy, float)
ZUPRA_AXPY(cblas_daxpy, double)
ZUPRA_AXPY(cblas_caxpy, cfloat)
ZUPRA_AXPY(cblas_zaxpy, cdouble)

#define ZUPRA_AXPBY(name, T)                                                                \
  ZUPRA_EXPORT void name(long n, c_scalar<T> alpha, const c_element<T>* x, long incx,       \
                         c_scalar<T> beta, c_element<T>* y, long incy) {                    \
    axpby_driver(n, value<T>(alpha), typed<T>(x), incx, value<T>(beta), typed<T>(y), incy); \
  }

ZUPRA_AXPBY(cblas_saxpby, float)
ZUPRA_AXPBY(cblas_daxpby, double)
ZUPRA_AXPBY(cblas_caxpby, cfloat)
ZUPRA_AXPBY(cblas_zaxpby, cdouble)

#define ZUPRA_COPY(name, T)                                                                      \
  ZUPRA_EXPORT void name(long n, const c_element<T>* x, long incx, c_element<T>* y, long incy) { \
    copy_driver(n, typed<T>(x), incx, typed<T>(y), incy);                                        \
  }

ZUPRA_COPY(cblas_scopy, float)
ZUPRA_COPY(cblas_dcopy, double)
ZUPRA_COPY(cblas_ccopy, cfloat)
ZUPRA_COPY(cblas_zcopy, cdouble)

#define ZUPRA_SWAP(name, T)                                                                \
  ZUPRA_EXPORT void name(long n, c_element<T>* x, long incx, c_element<T>* y, long incy) { \
    swap_driver(n, typed<T>(x), incx, typed<T>(y), incy);                                  \
  }

ZUPRA_SWAP(cblas_sswap, float)
ZUPRA_SWAP(cblas_dswap, double)
ZUPRA_SWAP(cblas_cswap, cfloat)
ZUPRA_SWAP(cblas_zswap, cdouble)

#define ZUPRA_SCAL(name, T, S)                                                    \
  ZUPRA_EXPORT void name(long n, c_scalar<S> alpha, c_element<T>* x, long incx) { \
    scal_driver(n, value<S>(alpha), typed<T>(x), incx);                           \
  }

ZUPRA_SCAL(cblas_sscal, float, float)
ZUPRA_SCAL(cblas_dscal, double, double)
ZUPRA_SCAL(cblas_cscal, cfloat, cfloat)
ZUPRA_SCAL(cblas_zscal, cdouble, cdouble)
ZUPRA_SCAL(cblas_csscal, cfloat, float)
ZUPRA_SCAL(cblas_zdscal, cdouble, double)

#define ZUPRA_ROT(name, T)                                                               \
  ZUPRA_EXPORT void name(long n, c_element<T>* x, long incx, c_element<T>* y, long incy, \
                         real_of<T> c, real_of<T> s) {                                   \
    rot_driver(n, typed<T>(x), incx, typed<T>(y), incy, c, s);                           \
  }

ZUPRA_ROT(cblas_srot, float)
ZUPRA_ROT(cblas_drot, double)
ZUPRA_ROT(cblas_csrot, cfloat)
ZUPRA_ROT(cblas_zdrot, cdouble)

#define ZUPRA_ROTG(name, T)                                                                  \
  ZUPRA_EXPORT void name(c_element<T>* a, c_element<T>* b, real_of<T>* c, c_element<T>* s) { \
    rotg_driver(typed<T>(a), typed<T>(b), c, typed<T>(s));                                   \
  }

ZUPRA_ROTG(cblas_srotg, float)
ZUPRA_ROTG(cblas_drotg, double)
ZUPRA_ROTG(cblas_crotg, cfloat)
ZUPRA_ROTG(cblas_zrotg, cdouble)

#define ZUPRA_ROTM(name, R)                                                          \
  ZUPRA_EXPORT void name(long n, R* x, long incx, R* y, long incy, const R* param) { \
    rotm_driver(n, x, incx, y, incy, param);                                         \
  }

ZUPRA_ROTM(cblas_srotm, float)
ZUPRA_ROTM(cblas_drotm, double)

#define ZUPRA_ROTMG(name, R)                                    \
  ZUPRA_EXPORT void name(R* d1, R* d2, R* b1, R b2, R* param) { \
    rotmg_driver(d1, d2, b1, b2, param);                        \
  }

ZUPRA_ROTMG(cblas_srotmg, float)
ZUPRA_ROTMG(cblas_drotmg, double)

}  // namespace zupra::cblas
