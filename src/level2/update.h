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
