// TRSM: each block of a panel is solved with its diagonal block of A, and its contribution is then
// subtracted from the blocks that are still unsolved.

#include "level3/level3.h"
#include "level3/panels.h"

namespace zupra::parallel::blas {
namespace {

// A zero of B is not divided and contributes nothing, whatever it would multiply.
template <class T>
void solve_left(diagonal_block<T> a, T alpha, lanes<T>* x) {
  if (!is_one(alpha))
    for (long k = 0; k < a.n; ++k) x[k] = alpha * x[k];
  a.for_each_column([&](long k, range rows) {
    const lanes<T> b = x[k], t = a.unit ? b : b.if_nonzero(b / a(k, k), b);
    for (long i = rows.begin; i < rows.end; ++i) x[i] = b.if_nonzero(x[i].minus(t, a(i, k)), x[i]);
    x[k] = t;
  });
}

template <class T>
void solve_left_transposed(diagonal_block<T> a, T alpha, lanes<T>* x) {
  a.for_each_column([&](long i, range rows) {
    lanes<T> t = alpha * x[i];
    for (long k = rows.begin; k < rows.end; ++k) t = t.minus(a(k, i), x[k]);
    if (!a.unit) t = t / a(i, i);
    x[i] = t;
  });
}

template <class T>
void solve_right(diagonal_block<T> a, T alpha, lanes<T>* x) {
  a.for_each_column([&](long j, range rows) {
    lanes<T> t = x[j];
    if (!is_one(alpha)) t = alpha * t;
    for (long k = rows.begin; k < rows.end; ++k)
      if (!is_zero(a(k, j))) t = t.minus(a(k, j), x[k]);
    if (!a.unit) t = divide(T(1), a(j, j)) * t;
    x[j] = t;
  });
}

// Solves for B itself, and scales each element once it has been used.
template <class T>
void solve_right_transposed(diagonal_block<T> a, T alpha, lanes<T>* x) {
  a.for_each_column([&](long k, range rows) {
    lanes<T> t = x[k];
    if (!a.unit) t = divide(T(1), a(k, k)) * t;
    for (long j = rows.begin; j < rows.end; ++j)
      if (!is_zero(a(j, k))) x[j] = x[j].minus(a(j, k), t);
    if (!is_one(alpha)) t = alpha * t;
    x[k] = t;
  });
}

}  // namespace

template <class T>
void trsm_serial(char side, char uplo, char transa, char diag, long m, long n, T alpha, const T* A,
                 long lda, T* B, long ldb) {
  constexpr loop_nest<T> nests[2][2] = {{solve_left<T>, solve_left_transposed<T>},
                                        {solve_right<T>, solve_right_transposed<T>}};
  change_lines(nests[is(side, 'R')][!is(transa, 'N')], !depends_on_later(side, uplo, transa), side,
               uplo, transa, diag, m, n, alpha, A, lda, B, ldb);
}

template <class T>
struct trsm_object : panel_arguments<T> {};

template <class T>
void trsm_task_body(const trsm_object<T>* record, scratch&, range rows, range cols) {
  const panel<T> B(*record, rows, cols);
  const bool forwards = !depends_on_later(record->side, record->uplo, record->transa);
  T scale = record->alpha;  // the first solve and the first update reach the whole panel
  walk_blocks(B.order(), B.block_size(), forwards, [&](range block, range rest) {
    B.apply_diagonal(trsm_serial<T>, block, scale);
    if (!rest.empty()) B.couple(rest, block, -1, scale);
    scale = 1;
  });
}

template <class T>
void trsm_task_run(const task_object<trsm_object<T>>& task, scratch& area) {
  trsm_task_body(task.record, area, task.first(), task.second());
}
ZUPRA_TASK_TYPE(trsm_object, trsm_task_run)

template <class T>
void trsm_driver(char side, char uplo, char transa, char diag, long m, long n, T alpha, const T* A,
                 long lda, T* B, long ldb) {
  run_panels("TRSM ", trsm_serial<T>,
             trsm_object<T>{{side, uplo, transa, diag, m, n, alpha, A, lda, B, ldb}});
}

ZUPRA_PANEL_ROUTINE(strsm, STRSM, trsm_driver, float)
ZUPRA_PANEL_ROUTINE(dtrsm, DTRSM, trsm_driver, double)
ZUPRA_PANEL_ROUTINE(ctrsm, CTRSM, trsm_driver, cfloat)
ZUPRA_PANEL_ROUTINE(ztrsm, ZTRSM, trsm_driver, cdouble)

}  // namespace zupra::parallel::blas
