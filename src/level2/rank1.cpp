// A += alpha x x^H on one triangle of a symmetric or Hermitian matrix, in full or packed storage.
//
// The twins share all their code. S is the type of alpha: T, or for a complex T also its real type.

#include "frame/arguments.h"
#include "frame/export.h"
#include "level2/gather.h"
#include "level2/level2.h"
#include "level2/update.h"
#include "threading/launch.h"

namespace zupra::parallel::blas {

// Adds a multiple of x to each stored column, and splits the work into tasks when the matrix is
// large. A driver packs its arguments into a record; drive_full or drive_packed checks them,
// returns early if there is nothing to add, and then either calls the serial routine or launches
// tasks on the record. Whatever the path and the storage, diagonal elements are updated here, one
// column at a time. Tasks only read x, and different blocks touch disjoint parts of the triangle,
// so tasks need no order among themselves.
template <class T, class S, class Triangle>
static void update_columns(Triangle A, range cols, S alpha, vector_view<const T> x) {
  for (long j = cols.begin; j < cols.end; ++j) {
    const triangle_column<T> column = A.column(j);
    T& diagonal = *column.diagonal;
    // Comes before the test for a zero x[j], so that the diagonal becomes real even in columns
    // that get no update.
    if constexpr (is_complex<T>) diagonal.imag(0);
    if (is_zero(x[j])) continue;

    // For alpha = 2 and x[j] = 1 + 2i, t is 2 - 4i. On the diagonal x[j] t is then 10, which is
    // alpha |x[j]|^2.
    const T t = mul(conjugate(x[j]), alpha);
    update_off_diagonal(column, t, x);
    // Rounding or a complex alpha could leave x[j] t an imaginary part, so only the real part is
    // added. In the real case t may have underflowed to zero although neither factor is zero, as
    // with two floats of 1e-30; the diagonal is then left as it is.
    if constexpr (is_complex<T>)
      diagonal += REAL(mul(x[j], t));
    else if (!is_zero(t))
      diagonal = mul_add(t, x[j], diagonal);
  }
}

// ---- Full storage ----

template <class T, class S>
void her_serial(char uplo, long n, S alpha, const T* x, long incx, T* A, long lda) {
  // T has to be spelt out: alpha only yields S, and nothing can be deduced from a braced list.
  update_columns<T>(full_triangle<T>{is(uplo, 'U'), n, A, lda}, {0, n}, alpha, {n, x, incx});
}

// drive_full unpacks these fields by position and the drivers fill them in the same order, so a
// change of order here has to be made there too.
template <class T, class S>
struct her_object {
  char uplo;
  long n;
  S alpha;
  const T* x;
  long incx;
  T* A;
  long lda;
};

// A block of rows and columns stands for its triangle on the diagonal and the rectangle beyond
// that. With n = 10 and block [4, 7), the upper case writes rows 4 to 6 of columns 4 to 9, and the
// lower case rows 4 to 9 of columns 4 to 6.
template <class T, class S>
void her_task_body(const her_object<T, S>* record, scratch& area, range block) {
  const her_object<T, S>& r = *record;
  gatherer<T> gather(area, r.n, r.incx);
  // The view spans all of x, since the rectangle needs entries outside the block. From here on the
  // stride is x.inc(), not r.incx.
  const auto x = gather.input({r.n, r.x, r.incx});
  const matrix_view A{r.A, r.lda};

  her_serial(r.uplo, block.size(), r.alpha, x.slice(block).data(), x.inc(),
             A.at(block.begin, block.begin), r.lda);
  if (block.end == r.n) return;

  const auto [rows, cols] = rectangle_beyond(is(r.uplo, 'U'), r.n, block);
  const T *const u = x.slice(rows).data(), *const v = x.slice(cols).data();
  T* const corner = A.at(rows.begin, cols.begin);
  if (x.inc() == 1)
    gerc_serial_unit<T>(rows.size(), cols.size(), r.alpha, u, v, corner, r.lda);
  else
    gerc_serial<T>(rows.size(), cols.size(), r.alpha, u, x.inc(), v, x.inc(), corner, r.lda);
}

template <class T, class S>
void her_task_run(const task_object<her_object<T, S>>& task, scratch& area) {
  her_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(her_object, her_task_run)

template <class T>
constexpr auto syr_serial = her_serial<T, T>;

// Must stay without fields of its own: drive_full unpacks it with a structured binding, which
// needs all members in one class.
template <class T>
struct syr_object : her_object<T, T> {};

template <class T>
void syr_task_run(const task_object<syr_object<T>>& task, scratch& area) {
  her_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(syr_object, syr_task_run)

template <auto serial, template <class...> class Record, class T, class... S>
static void drive_full(const char* name, Record<T, S...> record) {
  const auto& [uplo, n, alpha, x, incx, A, lda] = record;
  if (rejected(name, {{!is_uplo(uplo), 1}, {n < 0, 2}, {incx == 0, 5}, {lda < MAX(1, n), 7}}))
    return;
  // With a zero alpha the matrix is not touched at all, so imaginary parts on the diagonal stay
  // too.
  if (n == 0 || is_zero(alpha)) return;
  if (is_small(n)) return serial(uplo, n, alpha, x, incx, A, lda);
  // The pointer is to this function's own copy of the record, which ends when the function
  // returns.
  launch_tasks_2d(n, get_kernel<T>()->NR, 1, 1, &record);
}

template <class T>
void syr_driver(char uplo, long n, T alpha, const T* x, long incx, T* A, long lda) {
  // The inner braces fill the base class her_object.
  drive_full<syr_serial<T>>("SYR ", syr_object<T>{{uplo, n, alpha, x, incx, A, lda}});
}

template <class T, class S>
void her_driver(char uplo, long n, S alpha, const T* x, long incx, T* A, long lda) {
  drive_full<her_serial<T, S>>("HER ", her_object<T, S>{uplo, n, alpha, x, incx, A, lda});
}

// The instantiation in the macro takes alpha as T, which for her_driver means S = T. The exported
// function passes a real alpha and so needs her_driver with a real S, which is instantiated after
// the macro's uses.
#define ZUPRA_SYR(name, NAME, driver, T)                                                       \
  template void driver(char, long, T, const T*, long, T*, long);                               \
  ZUPRA_EXPORT void name(const char* uplo, const long* n, const real_of<T>* alpha, const T* x, \
                         const long* incx, T* A, const long* lda) {                            \
    driver(*uplo, *n, *alpha, x, *incx, A, *lda);                                              \
  }                                                                                            \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_SYR(ssyr, SSYR, syr_driver, float)
ZUPRA_SYR(dsyr, DSYR, syr_driver, double)
ZUPRA_SYR(cher, CHER, her_driver, cfloat)
ZUPRA_SYR(zher, ZHER, her_driver, cdouble)
template decltype(her_driver<cfloat, float>) her_driver<cfloat, float>;
template decltype(her_driver<cdouble, double>) her_driver<cdouble, double>;

// ---- Packed storage ----

template <class T, class S>
void hpr_serial(char uplo, long n, S alpha, const T* x, long incx, T* AP) {
  update_columns<T>(packed_triangle<T>{is(uplo, 'U'), n, AP}, {0, n}, alpha, {n, x, incx});
}

template <class T, class S>
struct hpr_object {
  char uplo;
  long n;
  S alpha;
  const T* x;
  long incx;
  T* AP;
};

// Packed columns differ in length, so no rectangle with a fixed lda can be cut out. A task takes
// whole columns of the triangle instead.
template <class T, class S>
void hpr_task_body(const hpr_object<T, S>* record, scratch& area, range cols) {
  const hpr_object<T, S>& r = *record;
  gatherer<T> gather(area, r.n, r.incx);
  update_columns(packed_triangle<T>{is(r.uplo, 'U'), r.n, r.AP}, cols, r.alpha,
                 gather.input({r.n, r.x, r.incx}));
}

template <class T, class S>
void hpr_task_run(const task_object<hpr_object<T, S>>& task, scratch& area) {
  hpr_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(hpr_object, hpr_task_run)

template <class T>
constexpr auto spr_serial = hpr_serial<T, T>;

template <class T>
struct spr_object : hpr_object<T, T> {};

template <class T>
void spr_task_run(const task_object<spr_object<T>>& task, scratch& area) {
  hpr_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(spr_object, spr_task_run)

template <auto serial, template <class...> class Record, class T, class... S>
static void drive_packed(const char* name, Record<T, S...> record) {
  const auto& [uplo, n, alpha, x, incx, AP] = record;
  // Numbers are argument positions, as in full storage, but there is no lda to check.
  if (rejected(name, {{!is_uplo(uplo), 1}, {n < 0, 2}, {incx == 0, 5}})) return;
  if (n == 0 || is_zero(alpha)) return;
  if (is_small(n)) return serial(uplo, n, alpha, x, incx, AP);
  launch_tasks_2d(n, get_kernel<T>()->NR, 1, 1, &record);
}

template <class T>
void spr_driver(char uplo, long n, T alpha, const T* x, long incx, T* AP) {
  drive_packed<spr_serial<T>>("SPR ", spr_object<T>{{uplo, n, alpha, x, incx, AP}});
}

template <class T, class S>
void hpr_driver(char uplo, long n, S alpha, const T* x, long incx, T* AP) {
  drive_packed<hpr_serial<T, S>>("HPR ", hpr_object<T, S>{uplo, n, alpha, x, incx, AP});
}

#define ZUPRA_SPR(name, NAME, driver, T)                                                       \
  template void driver(char, long, T, const T*, long, T*);                                     \
  ZUPRA_EXPORT void name(const char* uplo, const long* n, const real_of<T>* alpha, const T* x, \
                         const long* incx, T* AP) {                                            \
    driver(*uplo, *n, *alpha, x, *incx, AP);                                                   \
  }                                                                                            \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_SPR(sspr, SSPR, spr_driver, float)
ZUPRA_SPR(dspr, DSPR, spr_driver, double)
ZUPRA_SPR(chpr, CHPR, hpr_driver, cfloat)
ZUPRA_SPR(zhpr, ZHPR, hpr_driver, cdouble)
template decltype(hpr_driver<cfloat, float>) hpr_driver<cfloat, float>;
template decltype(hpr_driver<cdouble, double>) hpr_driver<cdouble, double>;

}  // namespace zupra::parallel::blas
