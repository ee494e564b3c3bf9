// x := alpha x. A real alpha scales a complex vector as the complex number (alpha, 0).

#include "frame/export.h"
#include "level1/level1.h"
#include "level1/loops.h"
#include "level1/slices.h"

namespace zupra::parallel::blas {

// Multiplies a strided vector in place, on the calling thread if it is short and otherwise in
// tasks that each scale their own slice. The driver packs its arguments into a record, from which
// a task takes its slice and alpha. Alpha keeps its own type S up to the serial loop, where it is
// converted to T, so real and complex factors share one path.
template <class T, class S>
struct scal_object {
  long n;
  S alpha;
  T* x;
  long incx;
};

template <class T, class S>
void scal_task_run(const task_object<scal_object<T, S>>& task, scratch&) {
  scal_serial(T(task.record->alpha), x_slice(task));
}
ZUPRA_TASK_TYPE(scal_object, scal_task_run)

template <class T, class S>
void scal_driver(long n, S alpha, T* x, long incx) {
  // An increment of 0 or below leaves x untouched. Past this point elements are distinct, so
  // slices cannot overlap.
  if (n <= 0 || incx <= 0) return;
  if (is_small(n)) return scal_serial(T(alpha), {n, x, incx});
  launch_slices<T>(scal_object<T, S>{n, alpha, x, incx});
}

#define ZUPRA_SCAL(name, NAME, T, S)                                              \
  template decltype(scal_driver<T, S>) scal_driver<T, S>;                         \
  ZUPRA_EXPORT void name(const long* n, const S* alpha, T* x, const long* incx) { \
    scal_driver(*n, *alpha, x, *incx);                                            \
  }                                                                               \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_SCAL(sscal, SSCAL, float, float)
ZUPRA_SCAL(dscal, DSCAL, double, double)
ZUPRA_SCAL(cscal, CSCAL, cfloat, cfloat)
ZUPRA_SCAL(zscal, ZSCAL, cdouble, cdouble)
ZUPRA_SCAL(csscal, CSSCAL, cfloat, float)
ZUPRA_SCAL(zdscal, ZDSCAL, cdouble, double)

}  // namespace zupra::parallel::blas
