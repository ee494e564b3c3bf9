// The generic operations on a tile whose shape is known at compile time. Both kernel sets use them,
// each with its own shapes.
#pragma once

#include <algorithm>

#include "kernels/simd.h"

namespace zupra::kernels {

// dst[e + Length r] = src[e + r ld]
template <int Runs, int Length, class T>
void copy_runs(const T* src, long ld, T* dst) {
  constexpr int bytes = std::min<int>(simd::widest, Length * sizeof(T)), step = bytes / sizeof(T);
  using V = simd::vector<T, bytes>;
#pragma GCC unroll 8
  for (int r = 0; r < Runs; ++r)
    for (int e = 0; e < Length; e += step)
      simd::store(dst + e + Length * r, simd::load<V>(src + e + r * ld));
}

// dst[r + Runs e] = src[e + r ld]
template <int Runs, int Length, class T>
void transpose_runs(const T* src, long ld, T* dst) {
  using V = simd::vector<T, 16>;
  constexpr int side = sizeof(V) / sizeof(T);
#pragma GCC unroll 8
  for (int e = 0; e < Length; e += side) {
#pragma GCC unroll 8
    for (int r = 0; r < Runs; r += side) {
      V square[side];
      for (int i = 0; i < side; ++i) square[i] = simd::load<V>(src + e + (r + i) * ld);
      simd::transpose(square);
      for (int i = 0; i < side; ++i) simd::store(dst + r + Runs * (e + i), square[i]);
    }
  }
}

// The registers that hold a column of a tile.
template <int Rows, class T>
using column_vector = simd::vector<T, std::min<int>(simd::widest, Rows * sizeof(T))>;

// C(i, j) += scale(X[p Rows + i]) Y[p Cols + j] for one step p after another, from zero if
// `overwrite`. `scale` takes and returns a column_vector.
template <int Rows, int Cols, class T, class Scale>
[[gnu::always_inline]] inline void multiply_in_order(Scale scale, int k, const T* X, const T* Y,
                                                     T* C, long ldc, bool overwrite) {
  using V = column_vector<Rows, T>;
  constexpr int step = sizeof(V) / sizeof(T);
  // A pass takes as many rows as leave registers for the operands, of which complex ones need more.
  constexpr int height = std::clamp((is_complex<T> ? 4 : 8) / Cols, 1, Rows / step);

  for (int top = 0; top < Rows; top += height * step) {
    V sums[Cols][height];
#pragma GCC unroll 8
    for (int j = 0; j < Cols; ++j)
      for (int v = 0; v < height; ++v)
        sums[j][v] = overwrite ? V{} : simd::load<V>(C + top + v * step + j * ldc);

    const T *x = X + top, *y = Y;
    for (int p = 0; p < k; ++p, x += Rows, y += Cols) {
#pragma GCC unroll 8
      for (int v = 0; v < height; ++v) {
        const simd::factor<T, V> scaled(scale(simd::load<V>(x + v * step)));
#pragma GCC unroll 8
        for (int j = 0; j < Cols; ++j)
          sums[j][v] = scaled.mul_add(simd::broadcast<V>(y[j]), sums[j][v]);
      }
    }

#pragma GCC unroll 8
    for (int j = 0; j < Cols; ++j)
      for (int v = 0; v < height; ++v) simd::store(C + top + v * step + j * ldc, sums[j][v]);
  }
}

inline constexpr auto unscaled = [](auto x) { return x; };

}  // namespace zupra::kernels
