// TRMV, TPMV and TBMV: x := op(A) x. A task overwrites its share of x, and reads the other elements
// from a copy of the input.

#include "frame/memory.h"
#include "level2/gather.h"
#include "level2/level2.h"
#include "level2/sweeps.h"
#include "threading/launch.h"
#include "triangular/forms.h"
#include "triangular/steps.h"
#include "triangular/triangular.h"

namespace zupra::parallel::blas {
namespace {

// Whether op(A) is lower triangular, so that the last elements have the most terms.
template <class Arguments>
bool is_lower_product(const Arguments& r) {
  return is(r.uplo, 'U') != is(r.trans, 'N');
}

// The order in which each element gets its terms from the diagonal outwards. In this order, a
// product overwrites only elements that it has done with.
template <class Arguments>
direction outwards(const Arguments& r) {
  return is_lower_product(r) ? direction::backwards : direction::forwards;
}

// The elements that a task's slice stands for. The first task gets those with the most terms.
template <class Arguments>
range share_of(const Arguments& r, range slice) {
  return is_lower_product(r) ? range{r.n - slice.end, r.n - slice.begin} : slice;
}

// Sets the share of r.x, which still holds its input, to that of op(A) input. The order is that of
// the sums of 'T' and 'C'; 'N' always goes outwards.
template <class Arguments, class T>
void multiply_share(const Arguments& r, const T* input, long inc, range share, direction order) {
  const auto A = triangle_of(r);
  const vector_view in(r.n, input, inc);
  const vector_view x = vector_of(r);
  const bool conjugated = is(r.trans, 'C');
  const auto off_diagonal = [&](long j) { return off_diagonal_run(A.column(j)); };
  const auto diagonal_term = [&](long j) {
    return is(r.diag, 'N') ? mul(in[j], conjugate_if(conjugated, *A.column(j).diagonal)) : in[j];
  };

  if (!is(r.trans, 'N')) {
    const auto finish = [&](long j, T sum) { x[j] = diagonal_term(j) + sum; };
    return dot_columns(share, off_diagonal, conjugated, in, finish, order);
  }

  column_adder<T> adder(x.slice(share), share.begin);
  for (long j = A.upper ? share.begin : share.end - 1; j >= 0 && j < r.n; j += A.upper ? 1 : -1) {
    const column_run<T> column = off_diagonal(j);
    const bool in_share = j >= share.begin && j < share.end;
    if (!in_share && overlap(column.rows, share).empty()) break;  // the band has moved on
    if (is_zero(in[j])) continue;
    adder.add(in[j], column);
    if (in_share) x[j] = diagonal_term(j);
  }
  adder.flush();
}

template <class Arguments>
void multiply_in_place(const Arguments& r) {
  multiply_share(r, r.x, r.incx, {0, r.n}, outwards(r));
}

// Leaves x as it is if there is no memory for its copy.
template <template <class> class Record, class T>
void launch_product(Record<T> record, long k = 1) {
  const long NR = get_kernel<T>()->NR;
  const aligned_buffer<T> xcopy = allocate_aligned<T>(record.n);
  if (!xcopy) return;
  parallel_copy(record.n, record.x, record.incx, xcopy.get());
  record.xcopy = xcopy.get();
  launch_tasks_2d(record.n, NR, k, k, &record);
}

}  // namespace

// ---- Full storage ----

template <class T>
struct trmv_object : full_arguments<T> {
  const T* xcopy;
};

template <class T>
void trmv_serial(char uplo, char trans, char diag, long n, const T* A, long lda, T* x, long incx) {
  multiply_in_place(trmv_object<T>{{uplo, trans, diag, n, A, lda, x, incx}, nullptr});
}

// The share's diagonal block, then the rectangle beside it. The rectangle's tasks read a contiguous
// vector, so they gather nothing over the share in the scratch.
template <class T>
void trmv_task_run(const task_object<trmv_object<T>>& task, scratch& area) {
  const trmv_object<T>& r = *task.record;
  const matrix_view A{r.A, r.lda};
  const range share = share_of(r, task.first());
  const range others = is_lower_product(r) ? range{0, share.begin} : range{share.end, r.n};

  gatherer<T> gather(area, share.size(), r.incx);
  const vector_view<T> x = gather.output(vector_of(r).slice(share));
  trmv_serial(r.uplo, r.trans, r.diag, x.size(), A.at(share.begin, share.begin), r.lda, x.data(),
              x.inc());
  if (!others.empty()) {
    const range rows = is(r.trans, 'N') ? share : others, cols = is(r.trans, 'N') ? others : share;
    gemv_driver(r.trans, rows.size(), cols.size(), T(1), A.at(rows.begin, cols.begin), r.lda,
                r.xcopy + others.begin, 1, T(1), x.data(), x.inc());
  }
  gather.write_back();
}
ZUPRA_TASK_TYPE(trmv_object, trmv_task_run)

template <class T>
void trmv_driver(char uplo, char trans, char diag, long n, const T* A, long lda, T* x, long incx) {
  const trmv_object<T> record{{uplo, trans, diag, n, A, lda, x, incx}, nullptr};
  if (arguments_rejected("TRMV ", record) || n == 0) return;
  if (is_small(n)) return trmv_serial(uplo, trans, diag, n, A, lda, x, incx);
  launch_product(record);
}

ZUPRA_FULL_FORM(strmv, STRMV, trmv_driver, float)
ZUPRA_FULL_FORM(dtrmv, DTRMV, trmv_driver, double)
ZUPRA_FULL_FORM(ctrmv, CTRMV, trmv_driver, cfloat)
ZUPRA_FULL_FORM(ztrmv, ZTRMV, trmv_driver, cdouble)

// ---- Packed storage ----

template <class T>
struct tpmv_object : packed_arguments<T> {
  const T* xcopy;
};

// With 'T' and 'C' the slice is the share, and the sums run down the columns of either triangle.
template <class T>
void tpmv_task_body(const tpmv_object<T>* record, scratch&, range slice) {
  const tpmv_object<T>& r = *record;
  const range share = is(r.trans, 'N') ? share_of(r, slice) : slice;
  multiply_share(r, r.xcopy, 1, share, direction::forwards);
}

template <class T>
void tpmv_task_run(const task_object<tpmv_object<T>>& task, scratch& area) {
  tpmv_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(tpmv_object, tpmv_task_run)

template <class T>
void tpmv_driver(char uplo, char trans, char diag, long n, const T* AP, T* x, long incx) {
  const tpmv_object<T> record{{uplo, trans, diag, n, AP, x, incx}, nullptr};
  if (arguments_rejected("TPMV ", record) || n == 0) return;
  if (is_small(n)) return multiply_in_place(record);
  launch_product(record);
}

ZUPRA_PACKED_FORM(stpmv, STPMV, tpmv_driver, float)
ZUPRA_PACKED_FORM(dtpmv, DTPMV, tpmv_driver, double)
ZUPRA_PACKED_FORM(ctpmv, CTPMV, tpmv_driver, cfloat)
ZUPRA_PACKED_FORM(ztpmv, ZTPMV, tpmv_driver, cdouble)

// ---- Band storage ----

template <class T>
struct tbmv_object : band_arguments<T> {
  const T* xcopy;
};

template <class T>
void tbmv_task_body(const tbmv_object<T>* record, scratch&, range slice) {
  const tbmv_object<T>& r = *record;
  multiply_share(r, r.xcopy, 1, share_of(r, slice), outwards(r));
}

template <class T>
void tbmv_task_run(const task_object<tbmv_object<T>>& task, scratch& area) {
  tbmv_task_body(task.record, area, task.first());
}
ZUPRA_TASK_TYPE(tbmv_object, tbmv_task_run)

template <class T>
void tbmv_driver(char uplo, char trans, char diag, long n, long k, const T* A, long lda, T* x,
                 long incx) {
  const tbmv_object<T> record{{uplo, trans, diag, n, k, A, lda, x, incx}, nullptr};
  if (arguments_rejected("TBMV ", record) || n == 0) return;
  if (is_small(n, k)) return multiply_in_place(record);
  launch_product(record, k);
}

ZUPRA_BAND_FORM(stbmv, STBMV, tbmv_driver, float)
ZUPRA_BAND_FORM(dtbmv, DTBMV, tbmv_driver, double)
ZUPRA_BAND_FORM(ctbmv, CTBMV, tbmv_driver, cfloat)
ZUPRA_BAND_FORM(ztbmv, ZTBMV, tbmv_driver, cdouble)

}  // namespace zupra::parallel::blas
