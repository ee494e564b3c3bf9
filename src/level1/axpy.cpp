// Scaled sums: y := alpha x + y, and y := alpha x + beta y.

#include "frame/export.h"
#include "level1/level1.h"
#include "level1/loops.h"
#include "level1/slices.h"

namespace zupra::parallel::blas {

// Adds a scaled vector to y, in axpby after scaling y as well. An exported function dereferences
// its scalars and calls the driver, which settles the trivial cases and then either runs the
// serial loop on the calling thread or packs the arguments into a record and launches slices. A
// task reads that record, takes its own piece of x and y, and runs the same serial loop on it.
template <class T>
struct axpy_object {
  T alpha;
  long n;
  const T* x;
  long incx;
  T* y;
  long incy;
};

template <class T>
void axpy_task_run(const task_object<axpy_object<T>>& task, scratch&) {
  axpy_serial(task.record->alpha, x_slice(task), y_slice(task));
}
ZUPRA_TASK_TYPE(axpy_object, axpy_task_run)

template <class T>
void axpy_driver(long n, T alpha, const T* x, long incx, T* y, long incy) {
  // A zero alpha leaves y as it is without reading x, so a NaN in x does not reach y.
  if (n <= 0 || is_zero(alpha)) return;
  // y is the one vector written, so its increment alone bears on the choice: with incy 0, slices
  // would update the same element.
  if (runs_serially(n, incy)) return axpy_serial(alpha, {n, x, incx}, {n, y, incy});
  launch_slices<T>(axpy_object<T>{alpha, n, x, incx, y, incy});
}

template <class T>
void axpby_serial(T alpha, vector_view<const T> x, T beta, vector_view<T> y) {
  // x is not read here, and with beta zero neither is y, so NaNs in them are dropped. Unlike in
  // axpy, a zero alpha still leaves work to do.
  if (is_zero(alpha)) {
    for (long i = 0; i < y.size(); ++i) y[i] = is_zero(beta) ? T() : mul(beta, y[i]);
  } else {
    // beta y is formed first and becomes the addend: alpha 3, x 4, beta 2 and y 5 give 2 * 5 = 10,
    // then 3 * 4 + 10 = 22.
    for_each_pair(x, y, [=](T xi, T& yi) { yi = mul_add(alpha, xi, mul(beta, yi)); });
  }
}

template <class T>
struct axpby_object {
  T alpha;
  long n;
  const T* x;
  long incx;
  T beta;
  T* y;
  long incy;
};

template <class T>
void axpby_task_run(const task_object<axpby_object<T>>& task, scratch&) {
  axpby_serial(task.record->alpha, x_slice(task), task.record->beta, y_slice(task));
}
ZUPRA_TASK_TYPE(axpby_object, axpby_task_run)

template <class T>
void axpby_driver(long n, T alpha, const T* x, long incx, T beta, T* y, long incy) {
  if (n <= 0) return;
  if (runs_serially(n, incy)) return axpby_serial(alpha, {n, x, incx}, beta, {n, y, incy});
  launch_slices<T>(axpby_object<T>{alpha, n, x, incx, beta, y, incy});
}

// The explicit instantiation emits the driver here for callers that see just its declaration in
// level1.h.
#define ZUPRA_AXPY(name, NAME, T)                                                           \
  template decltype(axpy_driver<T>) axpy_driver<T>;                                         \
  ZUPRA_EXPORT void name(const long* n, const T* alpha, const T* x, const long* incx, T* y, \
                         const long* incy) {                                                \
    axpy_driver(*n, *alpha, x, *incx, y, *incy);                                            \
  }                                                                                         \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_AXPY(saxpy, SAXPY, float)
ZUPRA_AXPY(daxpy, DAXPY, double)
ZUPRA_AXPY(caxpy, CAXPY, cfloat)
ZUPRA_AXPY(zaxpy, ZAXPY, cdouble)

#define ZUPRA_AXPBY(name, NAME, T)                                                    \
  template decltype(axpby_driver<T>) axpby_driver<T>;                                 \
  ZUPRA_EXPORT void name(const long* n, const T* alpha, const T* x, const long* incx, \
                         const T* beta, T* y, const long* incy) {                     \
    axpby_driver(*n, *alpha, x, *incx, *beta, y, *incy);                              \
  }                                                                                   \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_AXPBY(saxpby, SAXPBY, float)
ZUPRA_AXPBY(daxpby, DAXPBY, double)
ZUPRA_AXPBY(caxpby, CAXPBY, cfloat)
ZUPRA_AXPBY(zaxpby, ZAXPBY, cdouble)

}  // namespace zupra::parallel::blas
