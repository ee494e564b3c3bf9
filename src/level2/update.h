// What the rank-1 and rank-2 updates share.
#pragma once

#include "frame/storage.h"
#include "level2/primitives.h"

namespace zupra::parallel::blas {

// column += (v alpha) x, unless v is zero: then the column keeps its bits, whatever x and alpha.
template <class T>
void update_column(T* column, T v, T alpha, vector_view<const T> x) {
  if (!is_zero(v)) axpy_unit_y(x.size(), x.data(), x.inc(), column, mul(v, alpha));
}

// A += alpha x y^T for an m x n matrix, or alpha x y^H.
template <bool Conjugate, class T>
void general_update(long m, long n, T alpha, const T* x, long incx, const T* y, long incy, T* A,
                    long lda) {
  const vector_view factors(n, y, incy);
  for (long j = 0; j < n; ++j)
    update_column(A + j * lda, conjugate_if(Conjugate, factors[j]), alpha, {m, x, incx});
}

template <class T>
constexpr auto gerc_serial = general_update<true, T>;

template <class T>
void gerc_serial_unit(long m, long n, T alpha, const T* x, const T* y, T* A, long lda) {
  gerc_serial<T>(m, n, alpha, x, 1, y, 1, A, lda);
}

// Adds t x to the stored rows of a column other than the diagonal one.
template <class T>
void update_off_diagonal(triangle_column<T> column, T t, vector_view<const T> x) {
  add_multiple(t, x.slice(column.rows), {column.rows.size(), column.off_diagonal(), 1});
}

// A task of an update in full storage takes rows of an upper triangle, or columns of a lower one.
// This is their part beyond the diagonal block.
struct rectangle_beyond {
  rectangle_beyond(bool upper, long n, range block)
      : rows(upper ? block : range{block.end, n}), cols(upper ? range{block.end, n} : block) {}

  range rows, cols;
};

}  // namespace zupra::parallel::blas
