// Dot products: plain, conjugated, and of floats summed in double.

#include <numeric>

#include "frame/export.h"
#include "level1/level1.h"
#include "level1/loops.h"
#include "level1/slices.h"

namespace zupra::parallel::blas {

// Sums the products of two vectors. A driver fills a record, leaving partials null, and hands it
// with a start value to sum_products, which either chains all products on the calling thread or
// has tasks leave their slices' sums in slots and adds those to the start. The record's type picks
// the task function, and with it conjugation and the precision of the slices. Splitting changes
// the order of the additions, so the rounding of a result can depend on it.
template <class T>
struct dot_object {
  T* partials;
  long n;
  const T* x;
  long incx;
  const T* y;
  long incy;
};

// Adds no fields: a type of its own is what ties these records to dotc_task_run and so to
// conjugation.
template <class T>
struct dotc_object : dot_object<T> {};

// Elements are T but slots are Wide, so the slices' sums are added without being narrowed first.
template <class T, class Wide>
struct sdot_object {
  Wide* partials;
  long n;
  const T* x;
  long incx;
  const T* y;
  long incy;
};

// Slots are T here, so a slice's sum is narrowed before the slices are added.
template <class T, class Wide>
struct sdot_object_b {
  T* partials;
  long n;
  T sb;
  const T* x;
  long incx;
  const T* y;
  long incy;
};

template <class T>
void dot_task_run(const task_object<dot_object<T>>& task, scratch&) {
  slot_of(task) = add_products<false>(T(), x_slice(task), y_slice(task));
}
ZUPRA_TASK_TYPE(dot_object, dot_task_run)

template <class T>
void dotc_task_run(const task_object<dotc_object<T>>& task, scratch&) {
  slot_of(task) = add_products<true>(T(), x_slice(task), y_slice(task));
}
ZUPRA_TASK_TYPE(dotc_object, dotc_task_run)

template <class T, class Wide>
void sdot_task_run(const task_object<sdot_object<T, Wide>>& task, scratch&) {
  slot_of(task) = add_products<false>(Wide(), x_slice(task), y_slice(task));
}
ZUPRA_TASK_TYPE(sdot_object, sdot_task_run)

template <class T, class Wide>
void sdot_b_task_run(const task_object<sdot_object_b<T, Wide>>& task, scratch&) {
  // The slice is summed in Wide and rounded to T once, at its end. It starts from zero, since
  // starting from sb would count sb once per slice.
  slot_of(task) = T(add_products<false>(Wide(), x_slice(task), y_slice(task)));
}
ZUPRA_TASK_TYPE(sdot_object_b, sdot_b_task_run)

// start + the record's dot product. Terms are added as Sum, and slices as Result.
template <class T, bool Conjugate, class Sum = T, class X, class Result>
Result sum_products(const X& r, Result start) {
  // An empty vector gives the start value itself, which for sdsdot is sb.
  if (r.n <= 0) return start;
  const vector_view x(r.n, r.x, r.incx), y(r.n, r.y, r.incy);
  // Either way start counts once. The serial chain begins with it in Sum and rounds to Result at
  // the end, while the slices' sums are added to it in Result: start 1 and slices of 1.5 and 2
  // give 1 + 1.5 + 2 = 4.5.
  return reduce_slices<T>(
      r, [&] { return Result(add_products<Conjugate>(Sum(start), x, y)); },
      [&](int count, const Result* sums) { return std::accumulate(sums, sums + count, start); });
}

template <class T>
T dot_driver(long n, const T* x, long incx, const T* y, long incy) {
  return sum_products<T, false>(dot_object<T>{nullptr, n, x, incx, y, incy}, T());
}

template <class T>
T dotc_driver(long n, const T* x, long incx, const T* y, long incy) {
  // The inner braces fill the dot_object base.
  return sum_products<T, true>(dotc_object<T>{{nullptr, n, x, incx, y, incy}}, T());
}

template <class T, class Wide>
Wide sdot_driver(long n, const T* x, long incx, const T* y, long incy) {
  const sdot_object<T, Wide> record{nullptr, n, x, incx, y, incy};
  // Sum is given as Wide because its default, T, would chain the serial sum in the precision of
  // the elements.
  return sum_products<T, false, Wide>(record, Wide());
}

template <class T, class Wide>
T sdot_b_driver(long n, T sb, const T* x, long incx, const T* y, long incy) {
  const sdot_object_b<T, Wide> record{nullptr, n, sb, x, incx, y, incy};
  // Result is deduced as T from sb, while the serial chain still runs in Wide.
  return sum_products<T, false, Wide>(record, sb);
}

// Result has to match what driver<T> returns. For dsdot, Wide takes its default from level1.h, so
// both are double.
#define ZUPRA_REAL_DOT(name, NAME, driver, T, Result)                               \
  template decltype(driver<T>) driver<T>;                                           \
  ZUPRA_EXPORT Result name(const long* n, const T* x, const long* incx, const T* y, \
                           const long* incy) {                                      \
    return driver(*n, x, *incx, y, *incy);                                          \
  }                                                                                 \
  ZUPRA_EXPORT_ALIASES(name, NAME)

// The complex result goes out through a pointer, which is also returned. It is stored after the
// driver is done, when the inputs have been read.
#define ZUPRA_COMPLEX_DOT(name, NAME, driver, T)                                           \
  template decltype(driver<T>) driver<T>;                                                  \
  ZUPRA_EXPORT T* name(T* result, const long* n, const T* x, const long* incx, const T* y, \
                       const long* incy) {                                                 \
    *result = driver(*n, x, *incx, y, *incy);                                              \
    return result;                                                                         \
  }                                                                                        \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_REAL_DOT(sdot, SDOT, dot_driver, float, float)
ZUPRA_REAL_DOT(ddot, DDOT, dot_driver, double, double)
ZUPRA_REAL_DOT(dsdot, DSDOT, sdot_driver, float, double)
ZUPRA_COMPLEX_DOT(cdotu, CDOTU, dot_driver, cfloat)
ZUPRA_COMPLEX_DOT(zdotu, ZDOTU, dot_driver, cdouble)
ZUPRA_COMPLEX_DOT(cdotc, CDOTC, dotc_driver, cfloat)
ZUPRA_COMPLEX_DOT(zdotc, ZDOTC, dotc_driver, cdouble)

// For the triangular solves with trans 'C'.
template decltype(dotc_driver<float>) dotc_driver<float>;
template decltype(dotc_driver<double>) dotc_driver<double>;

// Written out by hand, since the extra argument sb does not fit ZUPRA_REAL_DOT.
template decltype(sdot_b_driver<float>) sdot_b_driver<float>;
ZUPRA_EXPORT float sdsdot(const long* n, const float* sb, const float* x, const long* incx,
                          const float* y, const long* incy) {
  return sdot_b_driver(*n, *sb, x, *incx, y, *incy);
}
ZUPRA_EXPORT_ALIASES(sdsdot, SDSDOT)

}  // namespace zupra::parallel::blas
