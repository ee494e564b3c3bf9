// What TRMM and TRSM share. The lines of B, which are its columns if A is on the left and else its
// rows, are independent: a task owns a panel of them, and walks along the triangle block by block.
#pragma once

#include <memory>

#include "frame/arguments.h"
#include "frame/export.h"
#include "frame/storage.h"
#include "gemm/gemm.h"
#include "kernels/kernel_object.h"
#include "level3/lanes.h"
#include "threading/launch.h"

namespace zupra::parallel::blas {

// Whether an element of the product with op(A) depends on the later elements of its line, not on
// the earlier ones. In place, a product then goes forwards and a solve backwards.
constexpr bool depends_on_later(char side, char uplo, char transa) {
  return is(side, 'L') == (is(uplo, 'U') == is(transa, 'N'));
}

// The diagonal block of A, as the serial loops read it.
template <class T>
struct diagonal_block : full_triangle<const T> {
  bool conjugated, unit, forwards;

  // The stored element (i, j), conjugated for transa 'C'.
  T operator()(long i, long j) const {
    return conjugate_if(conjugated, this->A[i + j * this->lda]);
  }

  // Calls visit(j, rows) for every column in turn, with its stored rows beside the diagonal.
  template <class Visit>
  void for_each_column(Visit visit) const {
    for (long done = 0; done < this->n; ++done) {
      const long j = forwards ? done : this->n - 1 - done;
      visit(j, this->column(j).rows);
    }
  }
};

// The serial loops for one side and transposition. x[k] is element k of a bundle of lines.
template <class T>
using loop_nest = void (*)(diagonal_block<T> a, T alpha, lanes<T>* x);

// Takes every line of B through `nest`.
template <class T>
void change_lines(loop_nest<T> nest, bool forwards, char side, char uplo, char transa, char diag,
                  long m, long n, T alpha, const T* A, long lda, T* B, long ldb) {
  const bool left = is(side, 'L');
  const diagonal_block<T> a{
      {is(uplo, 'U'), left ? m : n, A, lda}, is(transa, 'C'), is(diag, 'U'), forwards};
  with_lanes<T>(a.n, [&](lanes<T>* x) {
    for_each_bundle<T>(left ? n : m, [&](range lines) {
      const bundle<T> part(left, {B, ldb}, lines);
      for (long k = 0; k < a.n; ++k) part.load(k, x[k]);
      nest(a, alpha, x);
      for (long k = 0; k < a.n; ++k) part.store(k, x[k]);
    });
  });
}

// Calls visit(block, rest) for the blocks of `size` indices of [0, order), from one end to the
// other; `rest` is what the walk has still to visit. A partial block comes last.
template <class Visit>
void walk_blocks(long order, long size, bool forwards, Visit visit) {
  for (long done = 0; done < order; done += size) {
    const long next = MIN(done + size, order);
    if (forwards)
      visit(range{done, next}, range{next, order});
    else
      visit(range{order - next, order - done}, range{0, order - next});
  }
}

template <class T>
struct panel_arguments {
  char side, uplo, transa, diag;
  long m, n;
  T alpha;
  const T* A;
  long lda;
  T* B;
  long ldb;
  std::shared_ptr<kernels::kernel_object<T>> kernel = nullptr;
};

// One task's lines of B.
template <class T>
class panel {
 public:
  panel(const panel_arguments<T>& record, range rows, range cols)
      : r_(record), left_(is(record.side, 'L')), lines_(left_ ? cols : rows) {}

  long order() const { return left_ ? r_.m : r_.n; }
  long block_size() const { return 4L * (left_ ? r_.kernel->NR : r_.kernel->MR); }

  // Applies a diagonal block of A to the elements `block` of the lines.
  template <class Serial>
  void apply_diagonal(Serial serial, range block, T alpha) const {
    const long m = (left_ ? block : lines_).size(), n = (left_ ? lines_ : block).size();
    serial(r_.side, r_.uplo, r_.transa, r_.diag, m, n, alpha, op_a(block, block), r_.lda, b(block),
           r_.ldb);
  }

  // The elements `to` of the lines become beta times themselves, plus alpha times what the
  // elements `from` contribute to them in the product with op(A).
  void couple(range to, range from, T alpha, T beta) const {
    if (left_)
      gemm_driver(r_.transa, 'N', to.size(), lines_.size(), from.size(), alpha, op_a(to, from),
                  r_.lda, b(from), r_.ldb, beta, b(to), r_.ldb);
    else
      gemm_driver('N', r_.transa, lines_.size(), to.size(), from.size(), alpha, b(from), r_.ldb,
                  op_a(from, to), r_.lda, beta, b(to), r_.ldb);
  }

 private:
  const T* op_a(range rows, range cols) const {
    const matrix_view A{r_.A, r_.lda};
    return is(r_.transa, 'N') ? A.at(rows.begin, cols.begin) : A.at(cols.begin, rows.begin);
  }

  T* b(range elements) const {
    const matrix_view B{r_.B, r_.ldb};
    return left_ ? B.at(elements.begin, lines_.begin) : B.at(lines_.begin, elements.begin);
  }

  const panel_arguments<T>& r_;
  const bool left_;
  const range lines_;
};

// The driver of both routines.
template <template <class> class Record, class T, class Serial>
void run_panels(const char* name, Serial serial, Record<T> r) {
  const bool left = is(r.side, 'L');
  if (rejected(name, {{!is_side(r.side), 1},
                      {!is_uplo(r.uplo), 2},
                      {!is_trans(r.transa), 3},
                      {!is_diag(r.diag), 4},
                      {r.m < 0, 5},
                      {r.n < 0, 6},
                      {r.lda < MAX(1, left ? r.m : r.n), 9},
                      {r.ldb < MAX(1, r.m), 11}}))
    return;
  if (r.m == 0 || r.n == 0) return;
  if (is_zero(r.alpha)) return scale_matrix(r.m, r.n, T(), matrix_view{r.B, r.ldb});
  if (is_small(r.m, r.n))
    return serial(r.side, r.uplo, r.transa, r.diag, r.m, r.n, r.alpha, r.A, r.lda, r.B, r.ldb);

  r.kernel = get_kernel<T>();
  if (left)
    launch_tasks_2d(r.m, r.m, r.n, r.kernel->NR, &r);
  else
    launch_tasks_2d(r.m, r.kernel->MR, r.n, r.n, &r);
}

#define ZUPRA_PANEL_ROUTINE(name, NAME, driver, T)                                                 \
  template decltype(driver<T>) driver<T>;                                                          \
  ZUPRA_EXPORT void name(const char* side, const char* uplo, const char* transa, const char* diag, \
                         const long* m, const long* n, const T* alpha, const T* A,                 \
                         const long* lda, T* B, const long* ldb) {                                 \
    driver(*side, *uplo, *transa, *diag, *m, *n, *alpha, A, *lda, B, *ldb);                        \
  }                                                                                                \
  ZUPRA_EXPORT_ALIASES(name, NAME)

}  // namespace zupra::parallel::blas
