// GER, GERU and GERC: A += alpha x y^T, or alpha x y^H. A task updates a slice of the columns.

#include "frame/arguments.h"
#include "frame/export.h"
#include "level2/gather.h"
#include "level2/level2.h"
#include "level2/update.h"
#include "threading/launch.h"

namespace zupra::parallel::blas {

// Adds a scaled outer product to a matrix. The three drivers fill a record and pass it to drive,
// which checks the arguments, returns early if nothing would change, and runs the serial routine
// directly for a small matrix. Otherwise tasks take ranges of columns, so no two write the same
// element, and update_slice runs the same serial routine on each range.
template <class T>
constexpr auto ger_serial = general_update<false, T>;
template <class T>
constexpr auto geru_serial = general_update<false, T>;

template <class T>
struct ger_object {
  // The drivers fill these fields by position and drive unpacks them by position, so all must
  // agree on the order.
  long m, n;
  T alpha;
  const T* x;
  long incx;
  const T* y;
  long incy;
  T* A;
  long lda;
};

// A type of its own ties the record to its own task function. It must add no fields: the
// structured binding in drive needs them all in one class.
template <class T>
struct geru_object : ger_object<T> {};

template <class T>
struct gerc_object : ger_object<T> {};

template <auto serial, class T>
static void update_slice(const ger_object<T>& r, scratch& area, range cols) {
  // Room is needed for all of x but only this task's part of y. If either increment is 1, or the
  // two do not fit, both are read in place.
  gatherer<T> gather(area, r.m + cols.size(), r.incx, r.incy);
  const auto x = gather.input({r.m, r.x, r.incx});
  const auto y = gather.input(vector_view(r.n, r.y, r.incy).slice(cols));
  // x and the rows are whole, so only y and A move to the first column of the slice.
  serial(r.m, cols.size(), r.alpha, x.data(), x.inc(), y.data(), y.inc(), r.A + cols.begin * r.lda,
         r.lda);
}

template <class T>
void ger_task_run(const task_object<ger_object<T>>& task, scratch& area) {
  update_slice<ger_serial<T>>(*task.record, area, task.second());
}
ZUPRA_TASK_TYPE(ger_object, ger_task_run)

template <class T>
void geru_task_run(const task_object<geru_object<T>>& task, scratch& area) {
  update_slice<geru_serial<T>>(*task.record, area, task.second());
}
ZUPRA_TASK_TYPE(geru_object, geru_task_run)

template <class T>
void gerc_task_run(const task_object<gerc_object<T>>& task, scratch& area) {
  update_slice<gerc_serial<T>>(*task.record, area, task.second());
}
ZUPRA_TASK_TYPE(gerc_object, gerc_task_run)

template <auto serial, template <class> class Record, class T>
static void drive(const char* name, Record<T> record) {
  const auto& [m, n, alpha, x, incx, y, incy, A, lda] = record;
  // Each number is the argument's position in the interface. The checks come before the early
  // return, so an lda of 0 is rejected even if m is 0.
  if (rejected(name,
               {{m < 0, 1}, {n < 0, 2}, {incx == 0, 5}, {incy == 0, 7}, {lda < MAX(1, m), 9}}))
    return;
  if (m == 0 || n == 0 || is_zero(alpha)) return;
  if (is_small(m, n)) return serial(m, n, alpha, x, incx, y, incy, A, lda);
  // A row step of m keeps the columns whole; they are shared out in steps of NR.
  launch_tasks_2d(m, m, n, get_kernel<T>()->NR, &record);
}

template <class T>
void ger_driver(long m, long n, T alpha, const T* x, long incx, const T* y, long incy, T* A,
                long lda) {
  drive<ger_serial<T>>("GER ", ger_object<T>{m, n, alpha, x, incx, y, incy, A, lda});
}

template <class T>
void geru_driver(long m, long n, T alpha, const T* x, long incx, const T* y, long incy, T* A,
                 long lda) {
  drive<geru_serial<T>>("GERU ", geru_object<T>{{m, n, alpha, x, incx, y, incy, A, lda}});
}

template <class T>
void gerc_driver(long m, long n, T alpha, const T* x, long incx, const T* y, long incy, T* A,
                 long lda) {
  drive<gerc_serial<T>>("GERC ", gerc_object<T>{{m, n, alpha, x, incx, y, incy, A, lda}});
}

// The driver is a parameter, so that one macro serves all three updates.
#define ZUPRA_GER(name, NAME, driver, T)                                                          \
  template decltype(driver<T>) driver<T>;                                                         \
  ZUPRA_EXPORT void name(const long* m, const long* n, const T* alpha, const T* x,                \
                         const long* incx, const T* y, const long* incy, T* A, const long* lda) { \
    driver(*m, *n, *alpha, x, *incx, y, *incy, A, *lda);                                          \
  }                                                                                               \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_GER(sger, SGER, ger_driver, float)
ZUPRA_GER(dger, DGER, ger_driver, double)
ZUPRA_GER(cgeru, CGERU, geru_driver, cfloat)
ZUPRA_GER(zgeru, ZGERU, geru_driver, cdouble)
ZUPRA_GER(cgerc, CGERC, gerc_driver, cfloat)
ZUPRA_GER(zgerc, ZGERC, gerc_driver, cdouble)

}  // namespace zupra::parallel::blas
