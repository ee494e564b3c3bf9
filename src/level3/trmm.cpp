// TRMM: each block of a panel is multiplied by its diagonal block of A, and then receives the
// contribution of the blocks that are still unchanged.

#include "level3/level3.h"
#include "level3/panels.h"

namespace zupra::parallel::blas {
namespace {

// A zero of B is left alone and contributes nothing, whatever it would multiply.
template <class T>
void multiply_left(diagonal_block<T> a, T alpha, lanes<T>* x) {
  // Works in place, column by column of A. The rows given with column k have had their own turn,
  // so they gather contributions, while x[k] still holds its old value until the last line.
  a.for_each_column([&](long k, range rows) {
    const lanes<T> b = x[k], t = alpha * b;
    // The choice is made lane by lane: where b is zero the old x[i] stays, so an infinity or NaN
    // in A cannot enter through 0 * a(i, k).
    for (long i = rows.begin; i < rows.end; ++i) x[i] = b.if_nonzero(x[i].plus(t, a(i, k)), x[i]);
    x[k] = b.if_nonzero(a.unit ? t : t * a(k, k), b);
  });
}

template <class T>
void multiply_left_transposed(diagonal_block<T> a, T alpha, lanes<T>* x) {
  a.for_each_column([&](long i, range rows) {
    // Row i is gathered from the old values of the rows x[k], so those must not have been
    // multiplied yet. Alpha is applied once, to the finished sum.
    lanes<T> t = x[i];
    if (!a.unit) t = t * a(i, i);
    for (long k = rows.begin; k < rows.end; ++k) t = t.plus(x[k], a(k, i));
    x[i] = alpha * t;
  });
}

template <class T>
void multiply_right(diagonal_block<T> a, T alpha, lanes<T>* x) {
  a.for_each_column([&](long j, range rows) {
    // Column j is built from columns k that are still unchanged. Alpha is folded into each
    // coefficient, so they are used as they stand.
    lanes<T> t = (a.unit ? alpha : mul(alpha, a(j, j))) * x[j];
    for (long k = rows.begin; k < rows.end; ++k)
      if (!is_zero(a(k, j))) t = t.plus(mul(alpha, a(k, j)), x[k]);
    x[j] = t;
  });
}

template <class T>
void multiply_right_transposed(diagonal_block<T> a, T alpha, lanes<T>* x) {
  a.for_each_column([&](long k, range rows) {
    const lanes<T> b = x[k];
    // Spreads the old column k over columns that were scaled at their own turn, so the coefficient
    // carries alpha itself. With alpha = 2 and a(0, 1) = 3, column 0 gains 6 times the old column
    // 1.
    for (long j = rows.begin; j < rows.end; ++j)
      if (!is_zero(a(j, k))) x[j] = x[j].plus(mul(alpha, a(j, k)), b);
    const T factor = a.unit ? alpha : mul(alpha, a(k, k));
    if (!is_one(factor)) x[k] = factor * b;
  });
}

bool index_less(long a, long b) { return a < b; }
bool index_greater(long a, long b) { return a > b; }

}  // namespace

template <class T>
void trmm_serial(char side, char uplo, char transa, char diag, long m, long n, T alpha, const T* A,
                 long lda, T* B, long ldb) {
  // Indexed by side, then by transposition; 'C' shares the entry of 'T'.
  constexpr loop_nest<T> nests[2][2] = {{multiply_left<T>, multiply_left_transposed<T>},
                                        {multiply_right<T>, multiply_right_transposed<T>}};
  // If results depend on later rows or columns, the walk goes first to last, so that those are
  // read before they are overwritten.
  change_lines(nests[is(side, 'R')][!is(transa, 'N')], depends_on_later(side, uplo, transa), side,
               uplo, transa, diag, m, n, alpha, A, lda, B, ldb);
}

template <class T>
struct trmm_object : panel_arguments<T> {};

template <class T>
void trmm_task_body(const trmm_object<T>* record, scratch&, range rows, range cols) {
  const panel<T> B(*record, rows, cols);
  const bool forwards = depends_on_later(record->side, record->uplo, record->transa);
  const auto precedes = forwards ? index_less : index_greater;
  // The last block has nothing left to read from. For order 200 the forward walk stops coupling
  // when block.end is 200, and the backward walk when block.begin is 0.
  const long finish = forwards ? B.order() : 0;  // where the last block leaves the triangle
  walk_blocks(B.order(), B.block_size(), forwards, [&](range block, range rest) {
    // The diagonal product comes first: contributions added before it would be multiplied by the
    // diagonal block too. Each block is scaled by alpha once, and `rest` is still unscaled, so the
    // coupling needs alpha as well and keeps the block with factor 1.
    B.apply_diagonal(trmm_serial<T>, block, record->alpha);
    if (precedes(forwards ? block.end : block.begin, finish))
      B.couple(block, rest, record->alpha, 1);
  });
}

template <class T>
void trmm_task_run(const task_object<trmm_object<T>>& task, scratch& area) {
  trmm_task_body(task.record, area, task.first(), task.second());
}
ZUPRA_TASK_TYPE(trmm_object, trmm_task_run)

template <class T>
void trmm_driver(char side, char uplo, char transa, char diag, long m, long n, T alpha, const T* A,
                 long lda, T* B, long ldb) {
  run_panels("TRMM ", trmm_serial<T>,
             trmm_object<T>{{side, uplo, transa, diag, m, n, alpha, A, lda, B, ldb}});
}

ZUPRA_PANEL_ROUTINE(strmm, STRMM, trmm_driver, float)
ZUPRA_PANEL_ROUTINE(dtrmm, DTRMM, trmm_driver, double)
ZUPRA_PANEL_ROUTINE(ctrmm, CTRMM, trmm_driver, cfloat)
ZUPRA_PANEL_ROUTINE(ztrmm, ZTRMM, trmm_driver, cdouble)

}  // namespace zupra::parallel::blas
