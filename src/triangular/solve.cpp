// TRSV, TPSV and TBSV: x := op(A)^-1 x by substitution. Each component waits for the one before, so
// a large solve is a single task, and what runs in parallel is each of its vector steps.

#include "level2/gather.h"
#include "threading/launch.h"
#include "triangular/forms.h"
#include "triangular/steps.h"
#include "triangular/triangular.h"

namespace zupra::parallel::blas {
namespace {

// Asks for the start of a column in one go. The slices of a step are too short for the processor to
// find the stream by itself.
template <class T>
void prefetch(triangle_column<const T> column) {
  constexpr long line = 64 / sizeof(T), most = 512 * line;
  for (long i = 0; i < MIN(column.rows.size(), most); i += line)
    __builtin_prefetch(column.off_diagonal() + i, 0, 2);
}

// Solves the system of `r` for the right-hand side x. The components and the rows of each column
// are taken in one direction. This is the serial solve too, whose steps are too short for tasks.
template <class Arguments, class T>
void substitute(const Arguments& r, vector_view<T> x) {
  const auto A = triangle_of(r);
  const bool by_columns = is(r.trans, 'N'), conjugated = is(r.trans, 'C');
  const bool forwards = A.upper != by_columns;
  const long inc = forwards ? x.inc() : -x.inc();
  const auto axpy = forwards ? parallel_axpy<T> : parallel_axpy_reversed<T>;
  const auto dot = conjugated ? (forwards ? parallel_dotc<T> : parallel_dotc_reversed<T>)
                              : (forwards ? parallel_dot<T> : parallel_dot_reversed<T>);

  for (long step = 0; step < A.n; ++step) {
    const long j = forwards ? step : A.n - 1 - step;
    const triangle_column<const T> column = A.column(j);
    const vector_view<T> others = x.slice(column.rows);
    if (step + 1 < A.n) prefetch(A.column(forwards ? j + 1 : j - 1));
    const auto divided = [&](T v) {
      return is(r.diag, 'N') ? divide(v, conjugate_if(conjugated, *column.diagonal)) : v;
    };
    if (!by_columns) {
      x[j] = divided(x[j] - dot(others.size(), column.off_diagonal(), others.data(), inc));
    } else if (!is_zero(x[j])) {
      x[j] = divided(x[j]);
      axpy(others.size(), column.off_diagonal(), others.data(), inc, -x[j]);
    }
  }
}

// A strided x is solved in the scratch if it fits. It is safe there across the steps' waits, since
// a waiting thread runs only the tasks that it waits for.
template <template <class> class Record, class T>
void solve_in_task(const Record<T>& r, scratch& area) {
  if (r.incx == 1 || r.n > gatherer<T>::capacity) return substitute(r, vector_of(r));

  T* const copy = area.at<T>(0);
  parallel_copy(r.n, r.x, r.incx, copy);
  substitute(r, vector_view(r.n, copy, 1));
  parallel_copy(r.n, copy, 1, r.x, r.incx);
}

// One task, since each chunk is its whole extent.
template <template <class> class Record, class T>
void launch_solve(Record<T>& record, long k = 1) {
  get_kernel<T>();  // chosen by every call that makes a task, even if no step will need it
  launch_tasks_2d(record.n, record.n, k, k, &record);
}

}  // namespace

// ---- Full storage ----

template <class T>
struct trsv_object : full_arguments<T> {};

template <class T>
void trsv_task_body(const trsv_object<T>* record, scratch& area) {
  solve_in_task(*record, area);
}

template <class T>
void trsv_task_run(const task_object<trsv_object<T>>& task, scratch& area) {
  trsv_task_body(task.record, area);
}
ZUPRA_TASK_TYPE(trsv_object, trsv_task_run)

template <class T>
void trsv_driver(char uplo, char trans, char diag, long n, const T* A, long lda, T* x, long incx) {
  trsv_object<T> record{{uplo, trans, diag, n, A, lda, x, incx}};
  if (arguments_rejected("TRSV ", record) || n == 0) return;
  if (is_small(n)) return substitute(record, vector_of(record));
  launch_solve(record);
}

ZUPRA_FULL_FORM(strsv, STRSV, trsv_driver, float)
ZUPRA_FULL_FORM(dtrsv, DTRSV, trsv_driver, double)
ZUPRA_FULL_FORM(ctrsv, CTRSV, trsv_driver, cfloat)
ZUPRA_FULL_FORM(ztrsv, ZTRSV, trsv_driver, cdouble)

// ---- Packed storage ----

template <class T>
struct tpsv_object : packed_arguments<T> {};

template <class T>
void tpsv_task_body(const tpsv_object<T>* record, scratch& area) {
  solve_in_task(*record, area);
}

template <class T>
void tpsv_task_run(const task_object<tpsv_object<T>>& task, scratch& area) {
  tpsv_task_body(task.record, area);
}
ZUPRA_TASK_TYPE(tpsv_object, tpsv_task_run)

template <class T>
void tpsv_driver(char uplo, char trans, char diag, long n, const T* AP, T* x, long incx) {
  tpsv_object<T> record{{uplo, trans, diag, n, AP, x, incx}};
  if (arguments_rejected("TPSV ", record) || n == 0) return;
  if (is_small(n)) return substitute(record, vector_of(record));
  launch_solve(record);
}

ZUPRA_PACKED_FORM(stpsv, STPSV, tpsv_driver, float)
ZUPRA_PACKED_FORM(dtpsv, DTPSV, tpsv_driver, double)
ZUPRA_PACKED_FORM(ctpsv, CTPSV, tpsv_driver, cfloat)
ZUPRA_PACKED_FORM(ztpsv, ZTPSV, tpsv_driver, cdouble)

// ---- Band storage ----

template <class T>
struct tbsv_object : band_arguments<T> {};

template <class T>
void tbsv_serial(const tbsv_object<T>& record) {
  substitute(record, vector_of(record));
}

template <class T>
void tbsv_task_body(const tbsv_object<T>* record, scratch& area) {
  solve_in_task(*record, area);
}

template <class T>
void tbsv_task_run(const task_object<tbsv_object<T>>& task, scratch& area) {
  tbsv_task_body(task.record, area);
}
ZUPRA_TASK_TYPE(tbsv_object, tbsv_task_run)

template <class T>
void tbsv_driver(char uplo, char trans, char diag, long n, long k, const T* A, long lda, T* x,
                 long incx) {
  tbsv_object<T> record{{uplo, trans, diag, n, k, A, lda, x, incx}};
  if (arguments_rejected("TBSV ", record) || n == 0) return;
  if (is_small(n, k)) return tbsv_serial(record);
  launch_solve(record, k);
}

ZUPRA_BAND_FORM(stbsv, STBSV, tbsv_driver, float)
ZUPRA_BAND_FORM(dtbsv, DTBSV, tbsv_driver, double)
ZUPRA_BAND_FORM(ctbsv, CTBSV, tbsv_driver, cfloat)
ZUPRA_BAND_FORM(ztbsv, ZTBSV, tbsv_driver, cdouble)

}  // namespace zupra::parallel::blas
