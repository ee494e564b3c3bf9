// In each storage form the solve and the product take the same arguments. Here is what follows from
// those alone: the checks, the triangle, and the entry points.
#pragma once

#include "frame/arguments.h"
#include "frame/export.h"
#include "frame/scalar.h"
#include "frame/storage.h"

namespace zupra::parallel::blas {

// The order of the fields matters. The drivers fill the record from a braced list in the order of
// their own parameters, and the numbers in arguments_rejected are positions in that list, so lda
// is 6 and incx is 8.
template <class T>
struct full_arguments {
  char uplo, trans, diag;
  long n;
  const T* A;
  long lda;
  T* x;
  long incx;
};

// There is no leading dimension here, so x and incx are arguments 6 and 7.
template <class T>
struct packed_arguments {
  char uplo, trans, diag;
  long n;
  const T* AP;
  T* x;
  long incx;
};

// The bandwidth k comes straight after n and moves the rest one place on from full storage: lda is
// 7 and incx is 9.
template <class T>
struct band_arguments {
  char uplo, trans, diag;
  long n, k;
  const T* A;
  long lda;
  T* x;
  long incx;
};

// The overload is chosen by the record's base, so a derived record such as trmv_object works too.
// The triangle is that of A as stored: trans plays no part, and callers combine it with uplo
// themselves.
template <class T>
full_triangle<const T> triangle_of(const full_arguments<T>& r) {
  return {is(r.uplo, 'U'), r.n, r.A, r.lda};
}

template <class T>
packed_triangle<const T> triangle_of(const packed_arguments<T>& r) {
  return {is(r.uplo, 'U'), r.n, r.AP};
}

template <class T>
band_triangle<const T> triangle_of(const band_arguments<T>& r) {
  return {is(r.uplo, 'U'), r.n, r.k, r.A, r.lda};
}

template <class Arguments>
auto vector_of(const Arguments& r) {
  return vector_view(r.n, r.x, r.incx);
}

// These arguments have the same positions in all three forms. The rest are checked after them,
// behind a short-circuit, so a call rejected here never reaches the checks of lda, k or incx.
template <class Arguments>
bool first_four_rejected(const char* routine, const Arguments& r) {
  return rejected(
      routine,
      {{!is_uplo(r.uplo), 1}, {!is_trans(r.trans), 2}, {!is_diag(r.diag), 3}, {r.n < 0, 4}});
}

template <class T>
bool arguments_rejected(const char* routine, const full_arguments<T>& r) {
  // MAX keeps the bound at 1 for an empty matrix: n = 0 with lda = 0 is still rejected, as
  // argument 6.
  return first_four_rejected(routine, r) ||
         rejected(routine, {{r.lda < MAX(1, r.n), 6}, {r.incx == 0, 8}});
}

template <class T>
bool arguments_rejected(const char* routine, const packed_arguments<T>& r) {
  return first_four_rejected(routine, r) || rejected(routine, {{r.incx == 0, 7}});
}

template <class T>
bool arguments_rejected(const char* routine, const band_arguments<T>& r) {
  // A column of the band takes k + 1 elements, so k = 2 needs lda of at least 3, however large n
  // is.
  return first_four_rejected(routine, r) ||
         rejected(routine, {{r.k < 0, 5}, {r.lda <= r.k, 7}, {r.incx == 0, 9}});
}

}  // namespace zupra::parallel::blas

// The explicit instantiation emits the driver for T, so that callers who see only its declaration
// can link to it. The exported function reads its scalars through pointers before any check, so
// those must be valid even when n is 0.
#define ZUPRA_FULL_FORM(name, NAME, driver, T)                                                 \
  template decltype(driver<T>) driver<T>;                                                      \
  ZUPRA_EXPORT void name(const char* uplo, const char* trans, const char* diag, const long* n, \
                         const T* A, const long* lda, T* x, const long* incx) {                \
    driver(*uplo, *trans, *diag, *n, A, *lda, x, *incx);                                       \
  }                                                                                            \
  ZUPRA_EXPORT_ALIASES(name, NAME)

#define ZUPRA_PACKED_FORM(name, NAME, driver, T)                                               \
  template decltype(driver<T>) driver<T>;                                                      \
  ZUPRA_EXPORT void name(const char* uplo, const char* trans, const char* diag, const long* n, \
                         const T* AP, T* x, const long* incx) {                                \
    driver(*uplo, *trans, *diag, *n, AP, x, *incx);                                            \
  }                                                                                            \
  ZUPRA_EXPORT_ALIASES(name, NAME)

#define ZUPRA_BAND_FORM(name, NAME, driver, T)                                                 \
  template decltype(driver<T>) driver<T>;                                                      \
  ZUPRA_EXPORT void name(const char* uplo, const char* trans, const char* diag, const long* n, \
                         const long* k, const T* A, const long* lda, T* x, const long* incx) { \
    driver(*uplo, *trans, *diag, *n, *k, A, *lda, x, *incx);                                   \
  }                                                                                            \
  ZUPRA_EXPORT_ALIASES(name, NAME)
