// y := alpha A x + beta y for a symmetric or Hermitian matrix, in full, packed or band storage. A
// task computes a slice of y.
//
// A real Hermitian matrix is a symmetric one, so the twins share all their code. Each has its own
// record, and with that its own task type.

#include "frame/arguments.h"
#include "frame/export.h"
#include "level2/gather.h"
#include "level2/level2.h"
#include "level2/sweeps.h"
#include "threading/launch.h"

namespace zupra::parallel::blas {
namespace {

// c + t d for a real d, with one rounding in each part.
template <class T>
T add_scaled(T t, real_of<T> d, T c) {
  // d has no imaginary part, so the parts of t never mix. A full complex product would also
  // multiply by a zero imaginary part, and turn an infinite part of t into a NaN.
  if constexpr (is_complex<T>)
    return {std::fma(t.real(), d, c.real()), std::fma(t.imag(), d, c.imag())};
  else
    return std::fma(t, d, c);
}

// Column j gives y_j two terms: that of the diagonal element, and the sum over the mirror image of
// the rest. This says when the first is added, which shows in the last bit.
enum class diagonal_term { before_sum, with_sum, after_sum };

// The part of a product that falls to the rows `rows`. y stands for those, x for all.
template <class T, class Triangle>
struct row_slice {
  // The whole matrix, not the slice's part: columns are numbered as in A throughout.
  Triangle A;
  range rows;
  T alpha;
  // All n entries, indexed by column of A.
  vector_view<const T> x;
  // Only rows.size() entries: row i of A is y[i - rows.begin].
  vector_view<T> y;

  // The stored elements of `cols`, except the diagonal.
  void add_stored(range cols) const {
    // The adder cuts each column to the slice's rows, so columns that reach beyond the slice can
    // be passed whole. It skips a column without reading it when alpha x[j] is zero.
    column_adder<T> adder(y, rows.begin);
    for (long j = cols.begin; j < cols.end; ++j)
      adder.add(mul(alpha, x[j]), off_diagonal_run(A.column(j)));
    // The adder holds columns back until it has a full group, 8 for real and 4 for complex types.
    // Without this call, up to 7 or 3 last columns would be missing from y.
    adder.flush();
  }

  // The diagonal, and the elements that are stored as their mirror images.
  void add_mirrored(diagonal_term when) const {
    // Row j of the half that is not stored is column j of the stored half, conjugated. So the
    // product of that row with x is a dot product down the column, and `true` asks for the
    // conjugation, which changes nothing for real types.
    const auto column = [&](long j) { return off_diagonal_run(A.column(j)); };
    dot_columns(rows, column, true, x, [&](long j, T sum) {
      const T t = mul(alpha, x[j]);
      // Only the real part of the diagonal is read, so whatever is stored as its imaginary part
      // has no influence.
      const real_of<T> d = REAL(*A.column(j).diagonal);
      T& out = y[j - rows.begin];
      // In exact arithmetic the three agree: with alpha = 1, t = 2, d = 3, sum = 4 and out = 10
      // each gives 20. They differ in what is rounded first: before_sum and after_sum add both
      // terms to out one by one, while with_sum joins the terms and then adds them to out.
      switch (when) {
        case diagonal_term::before_sum: out = mul_add(alpha, sum, add_scaled(t, d, out)); break;
        case diagonal_term::with_sum: out += add_scaled(t, d, mul(alpha, sum)); break;
        case diagonal_term::after_sum: out = add_scaled(t, d, mul_add(alpha, sum, out)); break;
      }
    });
  }

  // Both, so that each row gets its terms column by column. `cols` may not reach beyond the rows
  // on the side where nothing is stored.
  void add_columns(range cols, diagonal_term when) const {
    // In the upper case the mirrored elements of row i belong to columns before i and the stored
    // ones to columns after it, so the mirrored part comes first. In the lower case it is the
    // other way round.
    if (A.upper) add_mirrored(when);
    add_stored(cols);
    if (!A.upper) add_mirrored(when);
  }
};

// Lets callers write row_slice{...} without naming the element type or the kind of triangle.
template <class T, class Triangle>
row_slice(Triangle, range, T, vector_view<const T>, vector_view<T>) -> row_slice<T, Triangle>;

// The whole product.
template <class T, class Triangle>
void symmetric_product(Triangle A, T alpha, vector_view<const T> x, T beta, vector_view<T> y,
                       diagonal_term when = diagonal_term::with_sum) {
  // beta is handed to start_product and used nowhere else, so that call must come first and happen
  // once for each y. If it returns false, neither A nor x is read.
  const range all{0, A.n};
  if (start_product(alpha, beta, y)) row_slice{A, all, alpha, x, y}.add_columns(all, when);
}

}  // namespace

// ---- Full storage ----

template <class T>
void symv_serial(char uplo, long n, T alpha, const T* A, long lda, const T* x, long incx, T beta,
                 T* y, long incy) {
  // The two triangles take the diagonal at different moments: the upper one joins it to the sum,
  // the lower one adds it to y first. Changing either would change last bits of the results.
  const bool upper = is(uplo, 'U');
  symmetric_product(full_triangle<const T>{upper, n, A, lda}, alpha, {n, x, incx}, beta,
                    {n, y, incy}, upper ? diagonal_term::with_sum : diagonal_term::before_sum);
}

// The order of the fields is that of the arguments. drive_full names them by position, so moving a
// field here without moving it there would mix up values of the same type, such as lda and incx.
template <class T>
struct symv_object {
  char uplo;
  long n;
  T alpha;
  const T* A;
  long lda;
  const T* x;
  long incx;
  T beta;
  T* y;
  long incy;
};

// The diagonal block of the rows, then the rectangles to its right and to its left.
template <class T>
void symv_task_body(const symv_object<T>* record, scratch& area, range rows) {
  // The task reads all of x but writes only its own rows of y, so tasks with disjoint rows do not
  // disturb each other.
  const symv_object<T>& r = *record;
  gatherer<T> gather(area, 2 * r.n, r.incx, r.incy);
  const auto x = gather.input({r.n, r.x, r.incx});
  // Sliced before it is gathered: y is numbered from the first row of the task, and has
  // rows.size() entries.
  const auto y = gather.output(vector_view(r.n, r.y, r.incy).slice(rows));
  const matrix_view A{r.A, r.lda};

  // Multiplies the part of A in the task's rows and the columns `cols`. If that part is not
  // stored, its mirror image is, with rows and columns exchanged, and 'C' turns it back. For the
  // upper triangle, n = 10 and rows [4, 7), the columns [0, 4) are read as the 4 by 3 block at (0,
  // 4), and its conjugate transpose takes 4 entries of x to 3 of y.
  const auto add_rectangle = [&](range cols, bool stored) {
    if (cols.empty()) return;
    const range i = stored ? rows : cols, j = stored ? cols : rows;
    // beta is 1 here, as the diagonal block has already applied the caller's; using r.beta again
    // would scale y twice.
    gemv_serial<T>(stored ? 'N' : 'C', i.size(), j.size(), r.alpha, A.at(i.begin, j.begin), r.lda,
                   x.slice(cols).data(), x.inc(), 1, y.data(), y.inc());
  };
  // Has to run before the rectangles, since it applies beta to what y held on entry and they add
  // to the result.
  symv_serial(r.uplo, rows.size(), r.alpha, A.at(rows.begin, rows.begin), r.lda,
              x.slice(rows).data(), x.inc(), r.beta, y.data(), y.inc());
  // The columns to the right are stored in the upper triangle, those to the left in the lower one.
  // uplo is known to be one of the two letters by now, so exactly one of the rectangles counts as
  // stored.
  add_rectangle({rows.end, r.n}, is(r.uplo, 'U'));
  add_rectangle({0, rows.begin}, is(r.uplo, 'L'));
  // Comes after the last addition to y, as results in a gathered copy would otherwise not reach
  // the caller's vector.
  gather.write_back();
}

template <class T>
void symv_task_run(const task_object<symv_object<T>>& task, scratch& area) {
  symv_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(symv_object, symv_task_run)

template <class T>
constexpr auto hemv_serial = symv_serial<T>;

// An empty derived type, so that the Hermitian routine has a task type of its own while the body
// is shared. The structured binding in drive_full works on it only as long as it has no fields.
template <class T>
struct hemv_object : symv_object<T> {};

template <class T>
void hemv_task_run(const task_object<hemv_object<T>>& task, scratch& area) {
  symv_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(hemv_object, hemv_task_run)

template <auto serial, template <class> class Record, class T>
static void drive_full(const char* name, Record<T> record) {
  const auto& [uplo, n, alpha, A, lda, x, incx, beta, y, incy] = record;
  // The numbers are positions in the argument list: lda is fifth, incx seventh and incy tenth.
  if (rejected(
          name,
          {{!is_uplo(uplo), 1}, {n < 0, 2}, {lda < MAX(1, n), 5}, {incx == 0, 7}, {incy == 0, 10}}))
    return;
  // A zero alpha alone is no reason to stop, since y must still be multiplied by beta. Only with
  // beta = 1 as well does y keep its value.
  if (n == 0 || (is_zero(alpha) && is_one(beta))) return;
  if (is_small(n)) return serial(uplo, n, alpha, A, lda, x, incx, beta, y, incy);
  // Tasks work from this function's copy of the record, which lasts until it returns.
  launch_tasks_2d(n, get_kernel<T>()->NR, 1, 1, &record);
}

template <class T>
void symv_driver(char uplo, long n, T alpha, const T* A, long lda, const T* x, long incx, T beta,
                 T* y, long incy) {
  drive_full<symv_serial<T>>("SYMV ",
                             symv_object<T>{uplo, n, alpha, A, lda, x, incx, beta, y, incy});
}

template <class T>
void hemv_driver(char uplo, long n, T alpha, const T* A, long lda, const T* x, long incx, T beta,
                 T* y, long incy) {
  drive_full<hemv_serial<T>>("HEMV ",
                             hemv_object<T>{{uplo, n, alpha, A, lda, x, incx, beta, y, incy}});
}

// The exported function takes every argument by pointer, as Fortran callers pass them, and reads
// the scalars before it calls the driver.
#define ZUPRA_SYMV(name, NAME, driver, T)                                                    \
  template decltype(driver<T>) driver<T>;                                                    \
  ZUPRA_EXPORT void name(const char* uplo, const long* n, const T* alpha, const T* A,        \
                         const long* lda, const T* x, const long* incx, const T* beta, T* y, \
                         const long* incy) {                                                 \
    driver(*uplo, *n, *alpha, A, *lda, x, *incx, *beta, y, *incy);                           \
  }                                                                                          \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_SYMV(ssymv, SSYMV, symv_driver, float)
ZUPRA_SYMV(dsymv, DSYMV, symv_driver, double)
ZUPRA_SYMV(chemv, CHEMV, hemv_driver, cfloat)
ZUPRA_SYMV(zhemv, ZHEMV, hemv_driver, cdouble)

// ---- Packed storage ----

template <class T>
void spmv_serial(char uplo, long n, T alpha, const T* AP, const T* x, long incx, T beta, T* y,
                 long incy) {
  symmetric_product(packed_triangle<const T>{is(uplo, 'U'), n, AP}, alpha, {n, x, incx}, beta,
                    {n, y, incy});
}

template <class T>
struct spmv_object {
  char uplo;
  long n;
  T alpha;
  const T* AP;
  const T* x;
  long incx;
  T beta;
  T* y;
  long incy;
};

// The columns of the slice, then the others that cross its rows.
template <class T>
void spmv_task_body(const spmv_object<T>* record, scratch& area, range rows) {
  // Blocks of a packed matrix have no fixed lda, so there is no call for rectangles as in full
  // storage. The slice goes through the columns one by one and takes from each the rows it needs.
  const spmv_object<T>& r = *record;
  gatherer<T> gather(area, 2 * r.n, r.incx, r.incy);
  const auto x = gather.input({r.n, r.x, r.incx});
  const auto y = gather.output(vector_view(r.n, r.y, r.incy).slice(rows));
  const packed_triangle<const T> A{is(r.uplo, 'U'), r.n, r.AP};

  // Only the products depend on this test. write_back stands outside, because y may have been
  // changed by beta even when no product is to be added.
  if (start_product(r.alpha, r.beta, y)) {
    const row_slice slice{A, rows, r.alpha, x, y};
    slice.add_columns(rows, diagonal_term::with_sum);
    // For n = 10 and rows [4, 7) these are columns 7 to 9 in the upper case and 0 to 3 in the
    // lower. Their diagonal elements lie outside the slice, so only stored elements are left to
    // add.
    slice.add_stored(A.upper ? range{rows.end, r.n} : range{0, rows.begin});
  }
  gather.write_back();
}

template <class T>
void spmv_task_run(const task_object<spmv_object<T>>& task, scratch& area) {
  spmv_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(spmv_object, spmv_task_run)

template <class T>
constexpr auto hpmv_serial = spmv_serial<T>;

template <class T>
struct hpmv_object : spmv_object<T> {};

template <class T>
constexpr auto hpmv_task_body = spmv_task_body<T>;

template <class T>
void hpmv_task_run(const task_object<hpmv_object<T>>& task, scratch& area) {
  hpmv_task_body<T>(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(hpmv_object, hpmv_task_run)

template <auto serial, template <class> class Record, class T>
static void drive_packed(const char* name, Record<T> record) {
  const auto& [uplo, n, alpha, AP, x, incx, beta, y, incy] = record;
  // Without an lda, the strides of x and y are arguments 6 and 9.
  if (rejected(name, {{!is_uplo(uplo), 1}, {n < 0, 2}, {incx == 0, 6}, {incy == 0, 9}})) return;
  if (n == 0 || (is_zero(alpha) && is_one(beta))) return;
  if (is_small(n)) return serial(uplo, n, alpha, AP, x, incx, beta, y, incy);
  launch_tasks_2d(n, get_kernel<T>()->NR, 1, 1, &record);
}

template <class T>
void spmv_driver(char uplo, long n, T alpha, const T* AP, const T* x, long incx, T beta, T* y,
                 long incy) {
  drive_packed<spmv_serial<T>>("SPMV ", spmv_object<T>{uplo, n, alpha, AP, x, incx, beta, y, incy});
}

template <class T>
void hpmv_driver(char uplo, long n, T alpha, const T* AP, const T* x, long incx, T beta, T* y,
                 long incy) {
  drive_packed<hpmv_serial<T>>("HPMV ",
                               hpmv_object<T>{{uplo, n, alpha, AP, x, incx, beta, y, incy}});
}

#define ZUPRA_SPMV(name, NAME, driver, T)                                                          \
  template decltype(driver<T>) driver<T>;                                                          \
  ZUPRA_EXPORT void name(const char* uplo, const long* n, const T* alpha, const T* AP, const T* x, \
                         const long* incx, const T* beta, T* y, const long* incy) {                \
    driver(*uplo, *n, *alpha, AP, x, *incx, *beta, y, *incy);                                      \
  }                                                                                                \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_SPMV(sspmv, SSPMV, spmv_driver, float)
ZUPRA_SPMV(dspmv, DSPMV, spmv_driver, double)
ZUPRA_SPMV(chpmv, CHPMV, hpmv_driver, cfloat)
ZUPRA_SPMV(zhpmv, ZHPMV, hpmv_driver, cdouble)

// ---- Band storage ----

template <class T>
void sbmv_serial(char uplo, long n, long k, T alpha, const T* A, long lda, const T* x, long incx,
                 T beta, T* y, long incy) {
  // Passes no diagonal_term, so both triangles add the diagonal together with the sum.
  symmetric_product(band_triangle<const T>{is(uplo, 'U'), n, k, A, lda}, alpha, {n, x, incx}, beta,
                    {n, y, incy});
}

template <class T>
struct sbmv_object {
  char uplo;
  long n, k;
  T alpha;
  const T* A;
  long lda;
  const T* x;
  long incx;
  T beta;
  T* y;
  long incy;
};

// Works on x and y with the caller's strides and leaves the scratch area alone, so there is
// nothing to write back and an early return is fine.
template <class T>
void sbmv_task_body(const sbmv_object<T>* record, scratch&, range rows) {
  const sbmv_object<T>& r = *record;
  const auto y = vector_view(r.n, r.y, r.incy).slice(rows);
  if (!start_product(r.alpha, r.beta, y)) return;

  const band_triangle<const T> A{is(r.uplo, 'U'), r.n, r.k, r.A, r.lda};
  const row_slice slice{A, rows, r.alpha, vector_view(r.n, r.x, r.incx), y};
  // Only columns within k of the slice can have elements in its rows. For n = 10, k = 2 and rows
  // [4, 7), the upper case takes columns 4 to 8 and the lower case 2 to 6. The upper bound is
  // written with the distance to n, so that a huge k cannot overflow the sum. The upper case adds
  // the diagonal after the sum, unlike sbmv_serial, so the last bit may differ between the two.
  if (A.upper)
    slice.add_columns({rows.begin, rows.end + MIN(r.k, r.n - rows.end)}, diagonal_term::after_sum);
  else
    slice.add_columns({MAX(0, rows.begin - r.k), rows.end}, diagonal_term::with_sum);
}

template <class T>
void sbmv_task_run(const task_object<sbmv_object<T>>& task, scratch& area) {
  sbmv_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(sbmv_object, sbmv_task_run)

template <class T>
constexpr auto hbmv_serial = sbmv_serial<T>;

template <class T>
struct hbmv_object : sbmv_object<T> {};

template <class T>
constexpr auto hbmv_task_body = sbmv_task_body<T>;

template <class T>
void hbmv_task_run(const task_object<hbmv_object<T>>& task, scratch& area) {
  hbmv_task_body<T>(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(hbmv_object, hbmv_task_run)

template <auto serial, template <class> class Record, class T>
static void drive_band(const char* name, Record<T> record) {
  const auto& [uplo, n, k, alpha, A, lda, x, incx, beta, y, incy] = record;
  // A column of the band takes k + 1 elements, the diagonal included, so k = 2 needs an lda of at
  // least 3. n does not matter for this.
  if (rejected(name, {{!is_uplo(uplo), 1},
                      {n < 0, 2},
                      {k < 0, 3},
                      {lda <= k, 6},
                      {incx == 0, 8},
                      {incy == 0, 11}}))
    return;
  if (n == 0 || (is_zero(alpha) && is_one(beta))) return;
  if (is_small(n, k)) return serial(uplo, n, k, alpha, A, lda, x, incx, beta, y, incy);
  // The bandwidth goes along, since a task's rows involve columns up to k away from them.
  launch_tasks_2d(n, get_kernel<T>()->NR, k, k, &record);
}

template <class T>
void sbmv_driver(char uplo, long n, long k, T alpha, const T* A, long lda, const T* x, long incx,
                 T beta, T* y, long incy) {
  drive_band<sbmv_serial<T>>("SBMV ",
                             sbmv_object<T>{uplo, n, k, alpha, A, lda, x, incx, beta, y, incy});
}

template <class T>
void hbmv_driver(char uplo, long n, long k, T alpha, const T* A, long lda, const T* x, long incx,
                 T beta, T* y, long incy) {
  drive_band<hbmv_serial<T>>("HBMV ",
                             hbmv_object<T>{{uplo, n, k, alpha, A, lda, x, incx, beta, y, incy}});
}

#define ZUPRA_SBMV(name, NAME, driver, T)                                                          \
  template decltype(driver<T>) driver<T>;                                                          \
  ZUPRA_EXPORT void name(const char* uplo, const long* n, const long* k, const T* alpha,           \
                         const T* A, const long* lda, const T* x, const long* incx, const T* beta, \
                         T* y, const long* incy) {                                                 \
    driver(*uplo, *n, *k, *alpha, A, *lda, x, *incx, *beta, y, *incy);                             \
  }                                                                                                \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_SBMV(ssbmv, SSBMV, sbmv_driver, float)
ZUPRA_SBMV(dsbmv, DSBMV, sbmv_driver, double)
ZUPRA_SBMV(chbmv, CHBMV, hbmv_driver, cfloat)
ZUPRA_SBMV(zhbmv, ZHBMV, hbmv_driver, cdouble)

}  // namespace zupra::parallel::blas
