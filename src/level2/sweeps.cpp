#include "level2/sweeps.h"

#include <algorithm>
#include <utility>

#include "level2/primitives.h"

namespace zupra::parallel::blas {
namespace {

template <class T>
range shared_rows(const column_run<T>* columns, int count) {
  range rows = columns[0].rows;
  for (int c = 1; c < count; ++c) rows = overlap(rows, columns[c].rows);
  return rows;
}

template <class T>
vector_view<const T> part_of(const column_run<T>& column, range rows) {
  return {rows.size(), column.at(rows.begin), 1};
}

// Inlined, so that a constant increment of 1 makes a vector loop.
template <class T>
[[gnu::always_inline]] inline void add_shared_rows(const T* factors, const column_run<T>* columns,
                                                   range rows, T* __restrict y, long inc) {
  constexpr int width = sweep_width<T>;
  T factor[width];
  const T* a[width];
  for (int c = 0; c < width; ++c) {
    factor[c] = factors[c];
    a[c] = columns[c].at(rows.begin);
  }
  for (long i = 0; i < rows.size(); ++i) {
    T sum = y[i * inc];
    for (int c = 0; c < width; ++c) sum = mul_add(factor[c], a[c][i], sum);
    y[i * inc] = sum;
  }
}

// Goes on with `count` sums. The last column fills the group up: its spare chains cost little,
// since they run while the others wait.
template <bool Conjugate, class T>
void dot_shared_rows(const column_run<T>* columns, int count, range rows, vector_view<const T> x,
                     direction order, T* sums) {
  constexpr int width = sweep_width<T>;
  T sum[width];
  const T* a[width];
  for (int c = 0; c < width; ++c) {
    sum[c] = sums[std::min(c, count - 1)];
    a[c] = columns[std::min(c, count - 1)].at(rows.begin);
  }
  x = x.slice(rows);
  const long step = order == direction::forwards ? 1 : -1;
  for (long k = 0, i = step > 0 ? 0 : rows.size() - 1; k < rows.size(); ++k, i += step)
    for (int c = 0; c < width; ++c)
      sum[c] = mul_add(conjugate_if(Conjugate, a[c][i]), x[i], sum[c]);
  std::copy_n(sum, count, sums);
}

template <bool Conjugate, class T>
void dot_group(const column_run<T>* columns, int count, vector_view<const T> x, direction order,
               T* sums) {
  const bool forwards = order == direction::forwards;
  const auto go_on_alone = [&](int c, range rows) {
    if (rows.empty()) return;
    const auto a = part_of(columns[c], rows), b = x.slice(rows);
    sums[c] = forwards ? add_products<Conjugate>(sums[c], a, b)
                       : add_products<Conjugate>(sums[c], a.reversed(), b.reversed());
  };

  std::fill_n(sums, count, T());
  const range shared = shared_rows(columns, count);
  if (shared.empty() || count == 1) {
    for (int c = 0; c < count; ++c) go_on_alone(c, columns[c].rows);
    return;
  }
  const auto above = [&](int c) { return range{columns[c].rows.begin, shared.begin}; };
  const auto below = [&](int c) { return range{shared.end, columns[c].rows.end}; };
  for (int c = 0; c < count; ++c) go_on_alone(c, forwards ? above(c) : below(c));
  dot_shared_rows<Conjugate>(columns, count, shared, x, order, sums);
  for (int c = 0; c < count; ++c) go_on_alone(c, forwards ? below(c) : above(c));
}

}  // namespace

template <class T>
void column_adder<T>::flush() {
  const int count = std::exchange(count_, 0);
  const range shared = count == sweep_width<T> ? shared_rows(columns_, count) : range{0, 0};
  if (shared.empty()) {
    for (int c = 0; c < count; ++c) {
      const range rows = columns_[c].rows;
      add_multiple(factors_[c], part_of(columns_[c], rows), y_.slice(rows));
    }
    return;
  }

  for (int c = 0; c < count; ++c) {
    const column_run<T>& column = columns_[c];
    for (const range rows : {range{column.rows.begin, shared.begin}, {shared.end, column.rows.end}})
      for (long i = rows.begin; i < rows.end; ++i)
        y_[i] = mul_add(factors_[c], *column.at(i), y_[i]);
  }
  if (y_.inc() == 1)
    add_shared_rows(factors_, columns_, shared, &y_[shared.begin], 1);
  else
    add_shared_rows(factors_, columns_, shared, &y_[shared.begin], y_.inc());
}

template <class T>
void dot_column_group(const column_run<T>* columns, int count, bool conjugated,
                      vector_view<const T> x, direction order, T* sums) {
  if (conjugated)
    dot_group<is_complex<T>>(columns, count, x, order, sums);
  else
    dot_group<false>(columns, count, x, order, sums);
}

#define ZUPRA_SWEEPS(T)           \
  template class column_adder<T>; \
  template decltype(dot_column_group<T>) dot_column_group<T>;

ZUPRA_SWEEPS(float)
ZUPRA_SWEEPS(double)
ZUPRA_SWEEPS(cfloat)
ZUPRA_SWEEPS(cdouble)

}  // namespace zupra::parallel::blas
