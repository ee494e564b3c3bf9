// The routines of each element type, and the vector shapes that all of them are tried on.
#pragma once

#include <cmath>
#include <limits>

#include "support/harness.h"

namespace zupra::test {

template <class T>
const auto axpy = pick<T>(saxpy, daxpy, caxpy, zaxpy);
template <class T>
const auto axpby = pick<T>(saxpby, daxpby, caxpby, zaxpby);
template <class T>
const auto copy = pick<T>(scopy, dcopy, ccopy, zcopy);
template <class T>
const auto swap = pick<T>(sswap, dswap, cswap, zswap);
template <class T>
const auto scal = pick<T>(sscal, dscal, cscal, zscal);
template <class T>
const auto scal_by_real = pick<T>(sscal, dscal, csscal, zdscal);
template <class T>
const auto rot = pick<T>(srot, drot, csrot, zdrot);
template <class R>
const auto rotm = pick<R>(srotm, drotm, nullptr, nullptr);
template <class T>
const auto amax = pick<T>(isamax, idamax, icamax, izamax);
template <class T>
const auto amin = pick<T>(isamin, idamin, icamin, izamin);
template <class T>
const auto asum = pick<T>(sasum, dasum, scasum, dzasum);
template <class T>
const auto nrm2 = pick<T>(snrm2, dnrm2, scnrm2, dznrm2);

// ?DOT, ?DOTU or ?DOTC.
template <class T>
T dot(bool conjugated, long n, const T* x, long incx, const T* y, long incy) {
  if constexpr (is_complex<T>) {
    const auto routine = conjugated ? pick<T>(nullptr, nullptr, cdotc, zdotc)
                                    : pick<T>(nullptr, nullptr, cdotu, zdotu);
    T result(7, 7);
    EXPECT_EQ(call(routine, &result, n, x, incx, y, incy), &result);
    return result;
  } else {
    return call(pick<T>(sdot, ddot, nullptr, nullptr), n, x, incx, y, incy);
  }
}

template <class T>
constexpr real_of<T> not_a_number = std::numeric_limits<real_of<T>>::quiet_NaN();
template <class T>
constexpr real_of<T> infinity = std::numeric_limits<real_of<T>>::infinity();

// On both sides of the serial limit, with fewer slices than contexts, and with uneven slices.
constexpr long lengths[] = {1, 2, 8, 9, 20, 131};

// Calls test(n, incx, incy) for every length and every kind of non-zero increment.
template <class Test>
void for_each_shape(Test test) {
  const std::pair<long, long> increments[] = {{1, 1},  {2, 1},   {1, 3},  {2, 2},
                                              {-1, 1}, {-1, -1}, {3, -2}, {-2, -3}};
  for (const long n : lengths) {
    for (const auto& [incx, incy] : increments) {
      SCOPED_TRACE(words(n, incx, incy));
      test(n, incx, incy);
    }
  }
}

}  // namespace zupra::test
