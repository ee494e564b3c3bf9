// axpy and scal, which the kernel sets share but for their prefetching.
#pragma once

#include <algorithm>

#include "kernels/simd.h"

namespace zupra::kernels {

// How the operands of a vector operation reach the cache.
enum class fetch {
  on_demand,
  streaming,  // prefetched 256 bytes ahead for one use: PLDL1STRM and PSTL1STRM on AArch64
};

// Calls update(V(), i) for each piece of the last n - i elements, which take less than 2 Bytes.
// V is the piece's vector, or T for a single real.
template <int Bytes, class T, class Update>
[[gnu::always_inline]] inline void for_last_pieces(long i, long n, Update update) {
  constexpr long length = Bytes / sizeof(T);
  if constexpr (length == 1 && !is_complex<T>) {
    if (n & 1) update(T(), i);
  } else {
    if (n & length) update(simd::vector<T, Bytes>(), i), i += length;
    if constexpr (length > 1) for_last_pieces<Bytes / 2, T>(i, n, update);
  }
}

// The same over n elements: blocks of four registers, then ever smaller pieces, so that a short
// vector runs no loop over single elements.
template <fetch Fetch, class Update, class T, class... Read>
[[gnu::always_inline]] inline void for_each_piece(long n, Update update, T* written, Read... read) {
  using V = simd::vector<T>;
  constexpr long step = sizeof(V) / sizeof(T), ahead = 256 / sizeof(T);
  if (n <= 0) return;
  long i = 0;
  for (; i + 4 * step <= n; i += 4 * step) {
    if constexpr (Fetch == fetch::streaming) {
      (__builtin_prefetch(read + i + ahead, 0, 0), ...);
      __builtin_prefetch(written + i + ahead, 1, 0);
    }
    for (int v = 0; v < 4; ++v) update(V(), i + v * step);
  }
  if (n & 2 * step) update(V(), i), update(V(), i + step), i += 2 * step;
  for_last_pieces<sizeof(V), T>(i, n, update);
}

template <fetch Fetch, class T>
[[gnu::always_inline]] inline void add_multiple(long n, T alpha, const T* x, T* y) {
  const auto update = [=](auto piece, long i) {
    using V = decltype(piece);
    simd::store(y + i, simd::times<V>(alpha).mul_add(simd::load<V>(x + i), simd::load<V>(y + i)));
  };
  for_each_piece<Fetch>(n, update, y, x);
}

template <fetch Fetch, class T>
[[gnu::always_inline]] inline void scale_or_clear(long n, T alpha, T* x) {
  if (is_zero(alpha)) return void(std::fill_n(x, n, T()));
  const auto update = [=](auto piece, long i) {
    using V = decltype(piece);
    simd::store(x + i, simd::times<V>(alpha).mul(simd::load<V>(x + i)));
  };
  for_each_piece<Fetch>(n, update, x);
}

}  // namespace zupra::kernels
