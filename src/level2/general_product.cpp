// GEMV and GBMV: y := alpha op(A) x + beta y for a general matrix, in full or in band storage. A
// task computes a slice of y.

#include "frame/arguments.h"
#include "frame/export.h"
#include "kernels/vectors.h"
#include "level2/gather.h"
#include "level2/level2.h"
#include "level2/sweeps.h"
#include "threading/launch.h"

namespace zupra::parallel::blas {
namespace {

// The vectors of a product with an m x n matrix.
template <class T>
struct product_vectors {
  product_vectors(char trans, long m, long n, const T* x, long incx, T* y, long incy)
      : x(is(trans, 'N') ? n : m, x, incx), y(is(trans, 'N') ? m : n, y, incy) {}

  vector_view<const T> x;
  vector_view<T> y;
};

// y_j += alpha (column j) . x, for the columns `cols`.
template <class T, class Column>
void add_transposed(char trans, range cols, T alpha, Column column, const product_vectors<T>& v) {
  dot_columns(cols, column, is(trans, 'C'), v.x,
              [&](long j, T sum) { v.y[j] = mul_add(alpha, sum, v.y[j]); });
}

// The whole product, where column(j) is the stored part of column j.
template <class T, class Column>
void general_product(char trans, long n, T alpha, Column column, T beta,
                     const product_vectors<T>& v) {
  if (!start_product(alpha, beta, v.y)) return;
  if (!is(trans, 'N')) return add_transposed(trans, {0, n}, alpha, column, v);

  column_adder<T> adder(v.y);
  for (long j = 0; j < n; ++j)
    if (!is_zero(v.x[j])) adder.add(mul(alpha, v.x[j]), column(j));
  adder.flush();
}

// Splits the rows for 'N' and otherwise the columns: the elements of y either way.
template <template <class> class Record, class T>
void launch_along_y(Record<T>& r) {
  const auto& kernel = *get_kernel<T>();
  if (is(r.trans, 'N'))
    launch_tasks_2d(r.m, kernel.MR, r.n, r.n, &r);
  else
    launch_tasks_2d(r.m, r.m, r.n, kernel.NR, &r);
}

}  // namespace

// ---- Full storage ----

template <class T>
void gemv_serial(char trans, long m, long n, T alpha, const T* A, long lda, const T* x, long incx,
                 T beta, T* y, long incy) {
  if (m == 0 || n == 0) return;
  const auto column = [=](long j) { return column_run<T>{A + j * lda, {0, m}}; };
  general_product(trans, n, alpha, column, beta, {trans, m, n, x, incx, y, incy});
}

template <class T>
struct gemv_object {
  char trans;
  long m, n;
  T alpha;
  const T* A;
  long lda;
  const T* x;
  long incx;
  T beta;
  T* y;
  long incy;
};

template <class T>
void gemv_task_run(const task_object<gemv_object<T>>& task, scratch& area) {
  const gemv_object<T>& r = *task.record;
  const range rows = task.first(), cols = task.second(), slice = is(r.trans, 'N') ? rows : cols;
  const product_vectors<T> whole(r.trans, r.m, r.n, r.x, r.incx, r.y, r.incy);

  gatherer<T> gather(area, whole.x.size() + slice.size(), r.incx, r.incy);
  const auto x = gather.input(whole.x);
  const auto y = gather.output(whole.y.slice(slice));
  const T* const A = matrix_view{r.A, r.lda}.at(rows.begin, cols.begin);
  gemv_serial(r.trans, rows.size(), cols.size(), r.alpha, A, r.lda, x.data(), x.inc(), r.beta,
              y.data(), y.inc());
  gather.write_back();
}
ZUPRA_TASK_TYPE(gemv_object, gemv_task_run)

template <class T>
void gemv_driver(char trans, long m, long n, T alpha, const T* A, long lda, const T* x, long incx,
                 T beta, T* y, long incy) {
  if (rejected("GEMV ", {{!is_trans(trans), 1},
                         {m < 0, 2},
                         {n < 0, 3},
                         {lda < MAX(1, m), 6},
                         {incx == 0, 8},
                         {incy == 0, 11}}))
    return;
  if (m == 0 || n == 0 || (is_zero(alpha) && is_one(beta))) return;
  if (is_small(m, n)) return gemv_serial(trans, m, n, alpha, A, lda, x, incx, beta, y, incy);

  gemv_object<T> record{trans, m, n, alpha, A, lda, x, incx, beta, y, incy};
  launch_along_y(record);
}

#define ZUPRA_GEMV(name, NAME, T)                                                                  \
  template decltype(gemv_serial<T>) gemv_serial<T>;                                                \
  template decltype(gemv_driver<T>) gemv_driver<T>;                                                \
  ZUPRA_EXPORT void name(const char* trans, const long* m, const long* n, const T* alpha,          \
                         const T* A, const long* lda, const T* x, const long* incx, const T* beta, \
                         T* y, const long* incy) {                                                 \
    gemv_driver(*trans, *m, *n, *alpha, A, *lda, x, *incx, *beta, y, *incy);                       \
  }                                                                                                \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_GEMV(sgemv, SGEMV, float)
ZUPRA_GEMV(dgemv, DGEMV, double)
ZUPRA_GEMV(cgemv, CGEMV, cfloat)
ZUPRA_GEMV(zgemv, ZGEMV, cdouble)

// ---- Band storage ----

namespace {

// The columns of a matrix of m rows, with kl diagonals below the main one and ku above it. The main
// one is row ku of the array.
template <class T>
auto band_columns(long m, long kl, long ku, const T* A, long lda) {
  return [=](long j) {
    const long above = MIN(ku, j), below = MIN(kl, m - 1 - j);
    return column_run<T>{A + (ku - above + j * lda), {j - above, j + 1 + below}};
  };
}

}  // namespace

template <class T>
void gbmv_serial(char trans, long m, long n, long kl, long ku, T alpha, const T* A, long lda,
                 const T* x, long incx, T beta, T* y, long incy) {
  general_product(trans, n, alpha, band_columns(m, kl, ku, A, lda), beta,
                  {trans, m, n, x, incx, y, incy});
}

template <class T>
struct gbmv_object {
  char trans;
  long m, n, kl, ku;
  T alpha;
  const T* A;
  long lda;
  const T* x;
  long incx;
  T beta;
  T* y;
  long incy;
};

// Up to this many diagonals beside the main one, columns share too few rows to be added in groups.
constexpr long narrow_band = 64;

// Adds the rows `part` of alpha x_j (column j) to a contiguous y. Too short to be worth a call.
template <class T>
[[gnu::always_inline]] static inline void add_band_piece(const gbmv_object<T>& r, long j,
                                                         range part, vector_view<const T> x) {
  if (part.empty()) return;
  const T t = mul(r.alpha, x[j]);
  if (is_zero(t)) return;
  const T* const a = r.A + (r.ku + part.begin - j + j * r.lda);
  kernels::add_multiple<kernels::fetch::on_demand>(part.size(), t, a, r.y + part.begin);
}

// The two passes of gbmv_task_body side by side, since each short column waits for the stores of
// the one before. The second stays a few rows behind those that the first has yet to finish. The
// record is a copy, which the stores to y cannot change.
template <class T>
[[gnu::noinline]] static void add_narrow_band(const gbmv_object<T> r, range rows) {
  const vector_view x(r.n, r.x, r.incx);
  const long lag = r.kl + r.ku + 8;
  for (long j = rows.begin, k = j - lag; k < MIN(r.n, rows.end); ++j, ++k) {
    if (j < r.n) add_band_piece(r, j, overlap({j - r.ku, j}, rows), x);
    if (k >= 0) add_band_piece(r, k, overlap({k, k + r.kl + 1}, rows), x);
  }
}

template <class T>
void gbmv_task_body(const gbmv_object<T>* record, scratch&, range rows, range cols) {
  const gbmv_object<T>& r = *record;
  const product_vectors<T> v(r.trans, r.m, r.n, r.x, r.incx, r.y, r.incy);
  const auto column = band_columns(r.m, r.kl, r.ku, r.A, r.lda);
  if (!start_product(r.alpha, r.beta, v.y.slice(is(r.trans, 'N') ? rows : cols))) return;
  if (!is(r.trans, 'N')) return add_transposed(r.trans, cols, r.alpha, column, v);

  // A row gets its terms right of the diagonal first, then the others.
  if (r.kl + r.ku <= narrow_band && r.incy == 1) return add_narrow_band(r, rows);
  column_adder<T> adder(v.y.slice(rows), rows.begin);
  for (long j = rows.begin; j < r.n && j - rows.end < r.ku; ++j) {
    const column_run<T> a = column(j);
    adder.add(mul(r.alpha, v.x[j]), {a.first, {a.rows.begin, j}});
  }
  for (long j = MAX(0, rows.begin - r.kl); j < MIN(r.n, rows.end); ++j) {
    const column_run<T> a = column(j);
    adder.add(mul(r.alpha, v.x[j]), {a.at(j), {j, a.rows.end}});
  }
  adder.flush();
}

template <class T>
void gbmv_task_run(const task_object<gbmv_object<T>>& task, scratch& area) {
  gbmv_task_body(task.record, area, task.first(), task.second());
}
ZUPRA_TASK_TYPE(gbmv_object, gbmv_task_run)

template <class T>
void gbmv_driver(char trans, long m, long n, long kl, long ku, T alpha, const T* A, long lda,
                 const T* x, long incx, T beta, T* y, long incy) {
  // lda < kl + ku + 1, without the sum, which may overflow.
  const bool too_narrow = lda <= kl || (kl >= 0 && lda - kl <= ku);
  if (rejected("GBMV ", {{!is_trans(trans), 1},
                         {m < 0, 2},
                         {n < 0, 3},
                         {kl < 0, 4},
                         {ku < 0, 5},
                         {too_narrow, 8},
                         {incx == 0, 10},
                         {incy == 0, 13}}))
    return;
  if (m == 0 || n == 0 || (is_zero(alpha) && is_one(beta))) return;
  if (is_small(m, n))
    return gbmv_serial(trans, m, n, kl, ku, alpha, A, lda, x, incx, beta, y, incy);

  gbmv_object<T> record{trans, m, n, kl, ku, alpha, A, lda, x, incx, beta, y, incy};
  launch_along_y(record);
}

#define ZUPRA_GBMV(name, NAME, T)                                                                 \
  template decltype(gbmv_driver<T>) gbmv_driver<T>;                                               \
  ZUPRA_EXPORT void name(const char* trans, const long* m, const long* n, const long* kl,         \
                         const long* ku, const T* alpha, const T* A, const long* lda, const T* x, \
                         const long* incx, const T* beta, T* y, const long* incy) {               \
    gbmv_driver(*trans, *m, *n, *kl, *ku, *alpha, A, *lda, x, *incx, *beta, y, *incy);            \
  }                                                                                               \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_GBMV(sgbmv, SGBMV, float)
ZUPRA_GBMV(dgbmv, DGBMV, double)
ZUPRA_GBMV(cgbmv, CGBMV, cfloat)
ZUPRA_GBMV(zgbmv, ZGBMV, cdouble)

}  // namespace zupra::parallel::blas
