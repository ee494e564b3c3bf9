#include "level2/sweeps.h"

#include <algorithm>
#include <utility>

#include "kernels/simd.h"
#include "level2/primitives.h"

namespace zupra::parallel::blas {
namespace {

template <class T>
range shared_rows(const column_run<T>* columns, int count) {
  range rows = columns[0].rows;
  for (int c = 1; c < count; ++c) rows = overlap(rows, columns[c].rows);
  return rows;
}

// A full group of columns, over rows that all of them have.
template <class T>
void add_shared_rows(const T* factors, const column_run<T>* columns, range rows, vector_view<T> y) {
  using V = simd::vector<T>;
  constexpr int width = sweep_width<T>, step = sizeof(V) / sizeof(T), line = 64 / sizeof(T);
  T factor[width];
  const T* a[width];
  for (int c = 0; c < width; ++c) {
    factor[c] = factors[c];
    a[c] = columns[c].at(rows.begin);
  }
  y = y.slice(rows);

  long i = 0;
  if (y.inc() == 1) {
    // A task's piece of a column ends before the processor has learnt to fetch ahead in it. The
    // next group most likely goes on at this one's pace.
    const long next_group = (a[width - 1] - a[width - 2]) * width;
    // Its last elements may lie on another line, and another page, than the loop below reaches.
    for (int c = 0; c < width; ++c) __builtin_prefetch(a[c] + y.size() - 1 + next_group, 0, 2);
    for (T* const out = y.data(); i + step <= y.size(); i += step) {
      if (i % line == 0)
        for (int c = 0; c < width; ++c) __builtin_prefetch(a[c] + i + next_group, 0, 2);
      V sum = simd::load<V>(out + i);
      for (int c = 0; c < width; ++c)
        sum = simd::times<V>(factor[c]).mul_add(simd::load<V>(a[c] + i), sum);
      simd::store(out + i, sum);
    }
  }
  for (; i < y.size(); ++i) {
    T sum = y[i];
    for (int c = 0; c < width; ++c) sum = mul_add(factor[c], a[c][i], sum);
    y[i] = sum;
  }
}

template <class Half, int... I>
auto joined(Half low, Half high, std::integer_sequence<int, I...>) {
  return __builtin_shufflevector(low, high, I...);
}

// The rows that one load of a column brings.
template <class T>
constexpr int rows_per_step = 16 / sizeof(T);

// Goes on with the sums of as many columns as V holds, over the step that starts in row i.
template <bool Conjugate, direction Order, class T, class V>
[[gnu::always_inline]] inline void dot_step(const T* const* a, vector_view<const T> x, long i,
                                            V& sums) {
  using piece = simd::vector<T, 16>;
  constexpr int side = rows_per_step<T>;
  V square[side];
  for (int c = 0; c < side; ++c) {
    if constexpr (sizeof(V) == sizeof(piece))
      square[c] = simd::load<piece>(a[c] + i);
    else
      square[c] = joined(simd::load<piece>(a[c] + i), simd::load<piece>(a[c + side] + i),
                         std::make_integer_sequence<int, simd::lanes<V>>());
  }
  simd::transpose(square);
  for (int k = 0; k < side; ++k) {
    const int r = Order == direction::forwards ? k : side - 1 - k;
    const V row = Conjugate ? simd::negate_part<1>(square[r]) : square[r];
    sums = simd::factor<T, V>(row).mul_add(simd::broadcast<V>(x[i + r]), sums);
  }
}

// Goes on with `count` sums, over whole steps. The last column fills the group up: its spare chains
// cost little, since they run while the others wait.
template <bool Conjugate, direction Order, class T>
void dot_shared_rows(const column_run<T>* columns, int count, range rows, vector_view<const T> x,
                     T* sums) {
  using V = simd::vector<T>;
  constexpr int per_vector = sizeof(V) / sizeof(T), vectors = dot_width<T> / per_vector;
  const T* a[dot_width<T>];
  for (int c = 0; c < dot_width<T>; ++c) a[c] = columns[std::min(c, count - 1)].at(rows.begin);
  V sum[vectors];
  for (int v = 0; v < vectors; ++v) sum[v] = simd::load<V>(sums + v * per_vector);
  x = x.slice(rows);

  for (long done = 0; done < x.size(); done += rows_per_step<T>) {
    const long i = Order == direction::forwards ? done : x.size() - rows_per_step<T> - done;
#pragma GCC unroll 4
    for (int v = 0; v < vectors; ++v) dot_step<Conjugate, Order>(a + v * per_vector, x, i, sum[v]);
  }
  for (int v = 0; v < vectors; ++v) simd::store(sums + v * per_vector, sum[v]);
}

// Each sum takes the rows before the shared ones alone, then those with the others, then the rest.
template <bool Conjugate, class T>
void dot_group(const column_run<T>* columns, int count, vector_view<const T> x, direction order,
               T* sums) {
  const bool forwards = order == direction::forwards;
  const auto start_alone = [&](int c, range rows) {
    if (rows.empty()) return;
    constexpr auto dot = Conjugate ? dotc_unit_x<T> : dot_unit_x<T>;
    constexpr auto dot_reversed = Conjugate ? dotc_reversed_x<T> : dot_reversed_x<T>;
    const T *const a = columns[c].at(rows.begin), *const b = x.slice(rows).data();
    sums[c] =
        forwards ? dot(rows.size(), a, b, x.inc()) : dot_reversed(rows.size(), a, b, -x.inc());
  };
  const auto end_alone = [&](int c, range rows) {
    if (rows.empty()) return;
    const vector_view a(rows.size(), columns[c].at(rows.begin), forwards ? 1 : -1);
    sums[c] =
        add_products<Conjugate>(sums[c], a, forwards ? x.slice(rows) : x.slice(rows).reversed());
  };

  std::fill_n(sums, dot_width<T>, T());
  range shared = shared_rows(columns, count);
  shared.end -= shared.size() % rows_per_step<T>;
  if (shared.empty() || count == 1) {
    for (int c = 0; c < count; ++c) start_alone(c, columns[c].rows);
    return;
  }
  const auto above = [&](int c) { return range{columns[c].rows.begin, shared.begin}; };
  const auto below = [&](int c) { return range{shared.end, columns[c].rows.end}; };
  for (int c = 0; c < count; ++c) start_alone(c, forwards ? above(c) : below(c));
  if (forwards)
    dot_shared_rows<Conjugate, direction::forwards>(columns, count, shared, x, sums);
  else
    dot_shared_rows<Conjugate, direction::backwards>(columns, count, shared, x, sums);
  for (int c = 0; c < count; ++c) end_alone(c, forwards ? below(c) : above(c));
}

}  // namespace

template <class T>
void column_adder<T>::flush() {
  const vector_view<T> y = y_;
  const auto add_alone = [&](int c, range rows) {
    const T factor = factors_[c];
    const T* a = columns_[c].at(rows.begin);
    if (rows.size() > sweep_width<T>)
      return axpy_unit_x(rows.size(), a, y.slice(rows).data(), y.inc(), factor);
    // A narrow band, or the ragged end of a group: not worth a call.
    for (long i = rows.begin; i < rows.end; ++i) y[i] = mul_add(factor, *a++, y[i]);
  };

  const int count = std::exchange(count_, 0);
  const range shared = count == sweep_width<T> ? shared_rows(columns_, count) : range{0, 0};
  if (shared.empty()) {
    for (int c = 0; c < count; ++c) add_alone(c, columns_[c].rows);
    return;
  }
  for (int c = 0; c < count; ++c) {
    add_alone(c, {columns_[c].rows.begin, shared.begin});
    add_alone(c, {shared.end, columns_[c].rows.end});
  }
  add_shared_rows(factors_, columns_, shared, y);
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
