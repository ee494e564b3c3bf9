// Moving elements without arithmetic: copy and swap.

#include <utility>

#include "frame/export.h"
#include "level1/level1.h"
#include "level1/slices.h"

namespace zupra::parallel::blas {

// Copies x to y or exchanges the two, element by element. Both operations take the same path: the
// exported function calls a driver, which returns at once on an empty vector, runs the serial loop
// itself if runs_serially says so, and otherwise launches tasks that run that loop on slices of
// one record. They differ in what is written, y alone or both vectors, and this decides whether x
// is const and which increments the driver checks.
template <class T>
void copy_serial(vector_view<const T> x, vector_view<T> y) {
  for_each_pair(x, y, [](const T& xi, T& yi) { yi = xi; });
}

template <class T>
struct copy_object {
  long n;
  const T* x;
  long incx;
  T* y;
  long incy;
};

template <class T>
void copy_task_run(const task_object<copy_object<T>>& task, scratch&) {
  copy_serial(x_slice(task), y_slice(task));
}
ZUPRA_TASK_TYPE(copy_object, copy_task_run)

template <class T>
void copy_driver(long n, const T* x, long incx, T* y, long incy) {
  if (n <= 0) return;
  // T is spelled out because braced arguments give nothing to deduce it from. incx is left out of
  // the check: a zero there just rereads one element.
  if (runs_serially(n, incy)) return copy_serial<T>({n, x, incx}, {n, y, incy});
  launch_slices<T>(copy_object<T>{n, x, incx, y, incy});
}

template <class T>
void swap_serial(vector_view<T> x, vector_view<T> y) {
  for_each_pair(x, y, [](T& xi, T& yi) { std::swap(xi, yi); });
}

template <class T>
struct swap_object {
  long n;
  // Not const, unlike in copy_object, since a swap stores into x too.
  T* x;
  long incx;
  T* y;
  long incy;
};

template <class T>
void swap_task_run(const task_object<swap_object<T>>& task, scratch&) {
  swap_serial(x_slice(task), y_slice(task));
}
ZUPRA_TASK_TYPE(swap_object, swap_task_run)

template <class T>
void swap_driver(long n, T* x, long incx, T* y, long incy) {
  if (n <= 0) return;
  // Both vectors are written, so a zero increment in either would have slices storing to the same
  // element.
  if (runs_serially(n, incx, incy)) return swap_serial<T>({n, x, incx}, {n, y, incy});
  launch_slices<T>(swap_object<T>{n, x, incx, y, incy});
}

// X is the type of an element of x, which a copy only reads.
#define ZUPRA_MOVE(name, NAME, driver, X, T)                                              \
  template decltype(driver<T>) driver<T>;                                                 \
  ZUPRA_EXPORT void name(const long* n, X* x, const long* incx, T* y, const long* incy) { \
    driver(*n, x, *incx, y, *incy);                                                       \
  }                                                                                       \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_MOVE(scopy, SCOPY, copy_driver, const float, float)
ZUPRA_MOVE(dcopy, DCOPY, copy_driver, const double, double)
ZUPRA_MOVE(ccopy, CCOPY, copy_driver, const cfloat, cfloat)
ZUPRA_MOVE(zcopy, ZCOPY, copy_driver, const cdouble, cdouble)
ZUPRA_MOVE(sswap, SSWAP, swap_driver, float, float)
ZUPRA_MOVE(dswap, DSWAP, swap_driver, double, double)
ZUPRA_MOVE(cswap, CSWAP, swap_driver, cfloat, cfloat)
ZUPRA_MOVE(zswap, ZSWAP, swap_driver, cdouble, cdouble)

}  // namespace zupra::parallel::blas
