// A += alpha x y^H + conj(alpha) y x^H on one triangle of a symmetric or Hermitian matrix, in full
// or packed storage. The twins share all their code.
//
// A column gets its multiple of x and then that of y, while it is still in the cache.

#include "frame/arguments.h"
#include "frame/export.h"
#include "level2/gather.h"
#include "level2/level2.h"
#include "level2/update.h"
#include "threading/launch.h"

namespace zupra::parallel::blas {

// Adds the two outer products together, one column at a time, to the stored triangle. The drivers
// build a record and pass it to drive_full or drive_packed, which check it and choose between one
// serial call and tasks. A full-storage task handles a diagonal block with the serial routine and
// then the rectangle beyond it, while a packed one runs whole columns through update_columns. The
// tasks share x and y for reading, and different blocks write disjoint elements.
template <class T, class Triangle>
static void update_columns(Triangle A, range cols, T alpha, vector_view<const T> x,
                           vector_view<const T> y) {
  for (long j = cols.begin; j < cols.end; ++j) {
    const triangle_column<T> column = A.column(j);
    T& diagonal = *column.diagonal;
    if constexpr (is_complex<T>) diagonal.imag(0);
    // One zero entry is not enough to skip the column, since the other vector still contributes:
    // with x[j] = 0 and y[j] = 1, t1 is alpha and the column gets alpha times x.
    if (is_zero(x[j]) && is_zero(y[j])) continue;

    // t1 is the multiple of x and t2 that of y. For real alpha = 2, x[j] = 3 and y[j] = 5 they are
    // 10 and 6, and the diagonal grows by 10 * 3 + 6 * 5 = 60, twice alpha x[j] y[j].
    const T t1 = mul(conjugate(y[j]), alpha), t2 = conjugate(mul(x[j], alpha));
    update_off_diagonal(column, t1, x);
    update_off_diagonal(column, t2, y);
    if constexpr (is_complex<T>) {
      // The two products are conjugates of each other, so their imaginary parts cancel in exact
      // arithmetic: alpha = 1 + i and x[j] = y[j] = 1 give 1 + i and 1 - i. Dropping them keeps
      // the diagonal real whatever the rounding.
      diagonal += REAL(mul(x[j], t1)) + REAL(mul(y[j], t2));
    } else {
      // Each term has its own test, because one factor can be zero, by its vector or by underflow,
      // while the other is not.
      if (!is_zero(t1)) diagonal = mul_add(t1, x[j], diagonal);
      if (!is_zero(t2)) diagonal = mul_add(t2, y[j], diagonal);
    }
  }
}

// ---- Full storage ----

template <class T>
void syr2_serial(char uplo, long n, T alpha, const T* x, long incx, const T* y, long incy, T* A,
                 long lda) {
  update_columns(full_triangle<T>{is(uplo, 'U'), n, A, lda}, {0, n}, alpha, {n, x, incx},
                 {n, y, incy});
}

// Holds one call's arguments in their order. The structured binding in drive_full relies on that
// order, and neighbours of the same type could be swapped without an error from the compiler.
template <class T>
struct syr2_object {
  char uplo;
  long n;
  T alpha;
  const T* x;
  long incx;
  const T* y;
  long incy;
  T* A;
  long lda;
};

// Updates the triangle on the diagonal and then the rectangle that shares its rows (upper) or its
// columns (lower). With n = 10 and block [4, 7), that rectangle is rows 4 to 6 of columns 7 to 9,
// or rows 7 to 9 of columns 4 to 6.
template <class T>
void syr2_task_body(const syr2_object<T>* record, scratch& area, range block) {
  const syr2_object<T>& r = *record;
  // Room for two vectors of n elements, since x and y are both needed in full: the rectangle pairs
  // entries of the block with entries beyond it.
  gatherer<T> gather(area, 2 * r.n, r.incx, r.incy);
  const auto x = gather.input({r.n, r.x, r.incx}), y = gather.input({r.n, r.y, r.incy});
  const matrix_view A{r.A, r.lda};

  syr2_serial(r.uplo, block.size(), r.alpha, x.slice(block).data(), x.inc(), y.slice(block).data(),
              y.inc(), A.at(block.begin, block.begin), r.lda);
  // For the last block the rectangle is empty, as no rows or columns follow.
  const auto [rows, cols] = rectangle_beyond(is(r.uplo, 'U'), r.n, block);
  for (long j = cols.begin; j < cols.end; ++j) {
    // Row i of column j gets alpha x[i] conj(y[j]) here and conj(alpha) y[i] conj(x[j]) from the
    // next call. j counts in the whole vectors, so x and y are indexed unsliced for the factors
    // and sliced only for the rows.
    update_column(A.at(rows.begin, j), conjugate(y[j]), r.alpha, x.slice(rows));
    update_column(A.at(rows.begin, j), conjugate(x[j]), conjugate(r.alpha), y.slice(rows));
  }
}

template <class T>
void syr2_task_run(const task_object<syr2_object<T>>& task, scratch& area) {
  syr2_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(syr2_object, syr2_task_run)

template <class T>
constexpr auto her2_serial = syr2_serial<T>;

// Adds nothing but a type, by which the Hermitian twin gets its own task type. A field added here
// would break the structured binding in drive_full.
template <class T>
struct her2_object : syr2_object<T> {};

template <class T>
void her2_task_run(const task_object<her2_object<T>>& task, scratch& area) {
  syr2_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(her2_object, her2_task_run)

template <auto serial, template <class> class Record, class T>
static void drive_full(const char* name, Record<T> record) {
  const auto& [uplo, n, alpha, x, incx, y, incy, A, lda] = record;
  // The arguments are checked before the early return, so a wrong stride is reported even for n =
  // 0. An empty matrix still needs lda of at least 1.
  if (rejected(
          name,
          {{!is_uplo(uplo), 1}, {n < 0, 2}, {incx == 0, 5}, {incy == 0, 7}, {lda < MAX(1, n), 9}}))
    return;
  if (n == 0 || is_zero(alpha)) return;
  if (is_small(n)) return serial(uplo, n, alpha, x, incx, y, incy, A, lda);
  launch_tasks_2d(n, get_kernel<T>()->NR, 1, 1, &record);
}

template <class T>
void syr2_driver(char uplo, long n, T alpha, const T* x, long incx, const T* y, long incy, T* A,
                 long lda) {
  drive_full<syr2_serial<T>>("SYR2 ", syr2_object<T>{uplo, n, alpha, x, incx, y, incy, A, lda});
}

template <class T>
void her2_driver(char uplo, long n, T alpha, const T* x, long incx, const T* y, long incy, T* A,
                 long lda) {
  drive_full<her2_serial<T>>("HER2 ", her2_object<T>{{uplo, n, alpha, x, incx, y, incy, A, lda}});
}

// Here alpha has type T for complex matrices too, so a single instantiation per type serves the
// exported function.
#define ZUPRA_SYR2(name, NAME, driver, T)                                                         \
  template decltype(driver<T>) driver<T>;                                                         \
  ZUPRA_EXPORT void name(const char* uplo, const long* n, const T* alpha, const T* x,             \
                         const long* incx, const T* y, const long* incy, T* A, const long* lda) { \
    driver(*uplo, *n, *alpha, x, *incx, y, *incy, A, *lda);                                       \
  }                                                                                               \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_SYR2(ssyr2, SSYR2, syr2_driver, float)
ZUPRA_SYR2(dsyr2, DSYR2, syr2_driver, double)
ZUPRA_SYR2(cher2, CHER2, her2_driver, cfloat)
ZUPRA_SYR2(zher2, ZHER2, her2_driver, cdouble)

// ---- Packed storage ----

template <class T>
void spr2_serial(char uplo, long n, T alpha, const T* x, long incx, const T* y, long incy, T* AP) {
  update_columns(packed_triangle<T>{is(uplo, 'U'), n, AP}, {0, n}, alpha, {n, x, incx},
                 {n, y, incy});
}

template <class T>
struct spr2_object {
  char uplo;
  long n;
  T alpha;
  const T* x;
  long incx;
  const T* y;
  long incy;
  T* AP;
};

// Takes the columns `cols` from end to end, as far as the triangle stores them. No diagonal block
// is split off, because packed columns have no common lda.
template <class T>
void spr2_task_body(const spr2_object<T>* record, scratch& area, range cols) {
  const spr2_object<T>& r = *record;
  gatherer<T> gather(area, 2 * r.n, r.incx, r.incy);
  const auto x = gather.input({r.n, r.x, r.incx}), y = gather.input({r.n, r.y, r.incy});
  update_columns(packed_triangle<T>{is(r.uplo, 'U'), r.n, r.AP}, cols, r.alpha, x, y);
}

template <class T>
void spr2_task_run(const task_object<spr2_object<T>>& task, scratch& area) {
  spr2_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(spr2_object, spr2_task_run)

template <class T>
constexpr auto hpr2_serial = spr2_serial<T>;

template <class T>
struct hpr2_object : spr2_object<T> {};

template <class T>
constexpr auto hpr2_task_body = spr2_task_body<T>;

template <class T>
void hpr2_task_run(const task_object<hpr2_object<T>>& task, scratch& area) {
  // The record's pointer converts to one to the base class, spr2_object.
  hpr2_task_body<T>(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(hpr2_object, hpr2_task_run)

template <auto serial, template <class> class Record, class T>
static void drive_packed(const char* name, Record<T> record) {
  const auto& [uplo, n, alpha, x, incx, y, incy, AP] = record;
  // Positions 5 and 7 are the strides; a zero stride is an error, a negative one is let through.
  if (rejected(name, {{!is_uplo(uplo), 1}, {n < 0, 2}, {incx == 0, 5}, {incy == 0, 7}})) return;
  if (n == 0 || is_zero(alpha)) return;
  if (is_small(n)) return serial(uplo, n, alpha, x, incx, y, incy, AP);
  launch_tasks_2d(n, get_kernel<T>()->NR, 1, 1, &record);
}

template <class T>
void spr2_driver(char uplo, long n, T alpha, const T* x, long incx, const T* y, long incy, T* AP) {
  drive_packed<spr2_serial<T>>("SPR2 ", spr2_object<T>{uplo, n, alpha, x, incx, y, incy, AP});
}

template <class T>
void hpr2_driver(char uplo, long n, T alpha, const T* x, long incx, const T* y, long incy, T* AP) {
  drive_packed<hpr2_serial<T>>("HPR2 ", hpr2_object<T>{{uplo, n, alpha, x, incx, y, incy, AP}});
}

#define ZUPRA_SPR2(name, NAME, driver, T)                                             \
  template decltype(driver<T>) driver<T>;                                             \
  ZUPRA_EXPORT void name(const char* uplo, const long* n, const T* alpha, const T* x, \
                         const long* incx, const T* y, const long* incy, T* AP) {     \
    driver(*uplo, *n, *alpha, x, *incx, y, *incy, AP);                                \
  }                                                                                   \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_SPR2(sspr2, SSPR2, spr2_driver, float)
ZUPRA_SPR2(dspr2, DSPR2, spr2_driver, double)
ZUPRA_SPR2(chpr2, CHPR2, hpr2_driver, cfloat)
ZUPRA_SPR2(zhpr2, ZHPR2, hpr2_driver, cdouble)

}  // namespace zupra::parallel::blas
