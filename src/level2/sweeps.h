// The two sweeps of which every matrix-vector product is made: adding multiples of columns to a
// vector, and multiplying columns with one. They know nothing of storage beyond where a column's
// rows lie.
//
// Both take several columns at a time over the rows that these share, and give the same bits as one
// column after the other.
#pragma once

#include <algorithm>

#include "frame/scalar.h"
#include "frame/storage.h"
#include "frame/views.h"
#include "kernels/simd.h"

namespace zupra::parallel::blas {

// Consecutive rows of one column, which may be none.
template <class T>
struct column_run {
  const T* first;  // in row rows.begin
  range rows;

  const T* at(long i) const { return first + (i - rows.begin); }
};

template <class T>
column_run<T> off_diagonal_run(triangle_column<const T> column) {
  return {column.off_diagonal(), column.rows};
}

// Enough independent chains to hide the latency of a multiply-add, and few enough for registers.
template <class T>
constexpr int sweep_width = is_complex<T> ? 4 : 8;

// Adds multiples of columns to y. Each element gets its terms in the order of the calls to add(),
// but only by the time of the next flush().
template <class T>
class column_adder {
 public:
  // y stands for the rows from `first_row` on. Of each column only those rows are read.
  explicit column_adder(vector_view<T> y, long first_row = 0) : y_(y), first_row_(first_row) {}

  // y += factor column. With a zero factor the column is not read.
  void add(T factor, column_run<T> column) {
    const range rows = overlap(column.rows, {first_row_, first_row_ + y_.size()});
    if (rows.empty() || is_zero(factor)) return;
    factors_[count_] = factor;
    columns_[count_] = {column.at(rows.begin), {rows.begin - first_row_, rows.end - first_row_}};
    if (++count_ == sweep_width<T>) flush();
  }

  void flush();

 private:
  const vector_view<T> y_;
  const long first_row_;
  int count_ = 0;
  T factors_[sweep_width<T>];
  column_run<T> columns_[sweep_width<T>];  // with their rows numbered as in y
};

enum class direction { forwards, backwards };

// Each sum has one lane of a vector, and it takes two vectors to hide the latency.
template <class T>
constexpr int dot_width = std::max<int>(sweep_width<T>, 2 * simd::widest / sizeof(T));

// sums[c] := the sum of columns[c]_i x_i, for c < count. `sums` has room for dot_width.
template <class T>
void dot_column_group(const column_run<T>* columns, int count, bool conjugated,
                      vector_view<const T> x, direction order, T* sums);

// Calls finish(j, sum) for each j of `cols`, where sum starts from zero and adds the products of
// column(j), conjugated on request, with the same rows of x. Columns and rows both go in `order`.
// x may be read for a column before the ones ahead of it are finished.
template <class T, class Column, class Finish>
void dot_columns(range cols, Column column, bool conjugated, vector_view<const T> x, Finish finish,
                 direction order = direction::forwards) {
  constexpr int width = dot_width<T>;
  const auto nth = [&](long k) {
    return order == direction::forwards ? cols.begin + k : cols.end - 1 - k;
  };
  for (long done = 0; done < cols.size(); done += width) {
    const int count = MIN(width, cols.size() - done);
    column_run<T> columns[width];
    T sums[width];
    for (int c = 0; c < count; ++c) columns[c] = column(nth(done + c));
    dot_column_group(columns, count, conjugated, x, order, sums);
    for (int c = 0; c < count; ++c) finish(nth(done + c), sums[c]);
  }
}

}  // namespace zupra::parallel::blas
