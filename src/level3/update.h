// What the rank-k and rank-2k updates share: the walk of their serial loops over one triangle of C,
// and the product that a task adds beside its diagonal block.
#pragma once

#include "frame/arguments.h"
#include "gemm/gemm.h"
#include "level3/lanes.h"

namespace zupra::parallel::blas {

constexpr long update_block_size = 64;

// The symmetric updates take 'C' for 'T', also of complex matrices.
template <class Kind>
constexpr bool is_update_trans(char trans) {
  return is_trans(trans) && !(Kind::conjugates && is(trans, 'T'));
}

// Row i of the n x k factor that X holds: as it is for trans 'N', else transposed.
template <class T>
const T* factor_row(char trans, const T* X, long ldx, long i) {
  return is(trans, 'N') ? X + i : X + i * ldx;
}

// One triangle of C, diagonal included.
template <class Kind, class T>
struct updated_triangle {
  bool upper;
  long n;
  matrix_view<T> C;

  range rows(long j) const { return upper ? range{0, j + 1} : range{j, n}; }

  // Which of `lines`, counted from the first, are stored in column j.
  range stored(range lines, long j) const {
    const range part = overlap(rows(j), lines);
    return {part.begin - lines.begin, part.end - lines.begin};
  }

  void load(range lines, long j, lanes<T>& c) const {
    c.load(C.at(lines.begin, j), 1, stored(lines, j));
  }

  void store(range lines, long j, const lanes<T>& c) const {
    c.store(C.at(lines.begin, j), 1, stored(lines, j));
  }

  void make_diagonal_real() const {
    if constexpr (Kind::conjugates)
      for (long j = 0; j < n; ++j) C(j, j).imag(0);
  }

  // C := beta C, where beta is real if C is Hermitian.
  template <class S>
  void scale(S beta) const {
    for (long j = 0; j < n; ++j) scale_matrix(rows(j).size(), 1, beta, C.from(rows(j).begin, j));
    make_diagonal_real();
  }

  // Updates the triangle a bundle of rows at a time, with one of two functions of (x, lines,
  // columns). For trans 'N', `outer` adds to x[j], which holds beta times column j. Else `inner`
  // does it all, with room in x for `sums` lanes per column.
  template <class S, class Outer, class Inner>
  void update(char trans, S beta, long sums, Outer outer, Inner inner) const {
    if (is(trans, 'N')) scale(beta);
    with_lanes<T>(sums * n, [&](lanes<T>* x) {
      for_each_bundle<T>(n, [&](range lines) {
        const range columns = upper ? range{lines.begin, n} : range{0, lines.end};
        if (!is(trans, 'N')) return inner(x, lines, columns);
        for (long j = columns.begin; j < columns.end; ++j) load(lines, j, x[j]);
        outer(x, lines, columns);
        for (long j = columns.begin; j < columns.end; ++j) store(lines, j, x[j]);
      });
    });
    make_diagonal_real();
  }
};

// sums[j] := step(sums[j], j, l, x) for each of `columns` and l = 0 to k - 1 in turn, where x is
// what fetch(l, x) gives. A few steps are fetched at a time, and serve all the columns.
template <class Fetched, class T, class Fetch, class Step>
void accumulate(lanes<T>* sums, range columns, long k, Fetch fetch, Step step) {
  constexpr long depth = 32;
  Fetched x[depth];
  for (long first = 0; first < k; first += depth) {
    const long count = MIN(depth, k - first);
    for (long l = 0; l < count; ++l) fetch(first + l, x[l]);
    for (long j = columns.begin; j < columns.end; ++j) {
      lanes<T> sum = sums[j];
      for (long l = 0; l < count; ++l) step(sum, j, first + l, x[l]);
      sums[j] = sum;
    }
  }
}

// Lane i of sums[j] := the sum over l of mirror(X(l, i)) Y(l, j), for the columns i of `lines`.
template <class Kind, class T>
void inner_products(lanes<T>* sums, range lines, range columns, long k, matrix_view<const T> X,
                    matrix_view<const T> Y) {
  const bundle<const T> source(true, X, lines);
  for (long j = columns.begin; j < columns.end; ++j) sums[j] = T();
  accumulate<lanes<T>>(
      sums, columns, k,
      [&](long l, lanes<T>& x) {
        source.load(l, x);
        if (Kind::conjugates) x = x.conjugated();
      },
      [&](lanes<T>& sum, long j, long l, const lanes<T>& x) { sum = sum.plus(x, Y(l, j)); });
}

// C := alpha X mirror(Y) + beta C, for factors X and Y, on the part of the record's triangle that
// lies below the diagonal block, or to the right of it.
template <class Kind, class Record, class T>
void update_strip(const Record& r, range block, T alpha, const T* X, long ldx, const T* Y, long ldy,
                  T beta) {
  const range rest{block.end, r.n};
  if (rest.empty()) return;
  const range rows = is(r.uplo, 'U') ? block : rest, cols = is(r.uplo, 'U') ? rest : block;
  const bool notrans = is(r.trans, 'N');
  gemm_driver(notrans ? 'N' : Kind::trans, notrans ? Kind::trans : 'N', rows.size(), cols.size(),
              r.k, alpha, factor_row(r.trans, X, ldx, rows.begin), ldx,
              factor_row(r.trans, Y, ldy, cols.begin), ldy, beta,
              matrix_view{r.C, r.ldc}.at(rows.begin, cols.begin), r.ldc);
}

}  // namespace zupra::parallel::blas
