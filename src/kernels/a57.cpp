// The Cortex-A57 kernel set. After a change here, scripts/bench shows whether the compiler still
// keeps the depth loops in registers.

#if defined(__aarch64__)

#include "kernels/a57.h"

#include "kernels/tiles.h"
#include "kernels/vectors.h"

namespace zupra::kernels {
namespace {

using simd::load;
using simd::store;

template <class T>
using vector = simd::vector<T, 16>;

// sum + a b[Lane]. The depth loops need all 32 registers, and spill once the compiler reorders
// their multiply-adds, as it does with the intrinsic.
template <int Lane, class V>
V fma_by_lane(V a, V b, V sum) {
  if constexpr (simd::lanes<V> == 4)
    asm volatile("fmla %0.4s, %1.4s, %2.s[%3]" : "+w"(sum) : "w"(a), "w"(b), "i"(Lane));
  else
    asm volatile("fmla %0.2d, %1.2d, %2.d[%3]" : "+w"(sum) : "w"(a), "w"(b), "i"(Lane));
  return sum;
}

// The real product of a packed A of eight rows and a packed B of two vectors per step, in sixteen
// registers. Complex operands go through it as their parts.
template <class R>
struct tile_sums {
  using V = vector<R>;
  static constexpr int lanes = simd::lanes<V>, height = 8 / lanes, width = 2 * lanes;

  V column[width][height] = {};

  [[gnu::always_inline]] tile_sums(int k, const R* A, const R* B) {
    // The other sixteen registers run 128 bytes ahead in each operand.
    V a[8], b[8];

    for (; k > 0 && k % 4 != 0; --k, A += 8, B += width) {
      refill<height>(a, A);
      refill<2>(b, B);
      add_step(a, b);
    }

    refill<8>(a, A);
    refill<8>(b, B);
    for (; k > 0; k -= 4, A += 4 * 8, B += 4 * width) {
#pragma GCC unroll 4
      for (int p = 0; p < 4; ++p) {
        V *a_step = a + p * height % 8, *b_step = b + p * 2;
        add_step(a_step, b_step);
        refill<height>(a_step, A + 8 * lanes + p * 8);
        refill<2>(b_step, B + 8 * lanes + p * width);
      }
    }
  }

 private:
  template <int Count>
  [[gnu::always_inline]] static void refill(V* registers, const R* from) {
#pragma GCC unroll 8
    for (int v = 0; v < Count; ++v) registers[v] = load<V>(from + v * lanes);
  }

  template <int J = 0>
  [[gnu::always_inline]] void add_step(const V* a, const V* b) {
#pragma GCC unroll 4
    for (int v = 0; v < height; ++v)
      column[J][v] = fma_by_lane<J % lanes>(a[v], b[J / lanes], column[J][v]);
    if constexpr (J + 1 < width) add_step<J + 1>(a, b);
  }
};

// PSTL2KEEP on the start of each run of a tile, to overlap the depth loop.
template <int Runs, class T>
[[gnu::always_inline]] inline void prefetch_tile(T* C, long ldc) {
  for (int r = 0; r < Runs; ++r) __builtin_prefetch(C + r * ldc, 1, 2);
}

}  // namespace

template <class T>
void kernel_aarch64_armv8a_A57<T>::pack_a(const T* src, long ld, T* dst) const {
  copy_runs<nr, mr>(src, ld, dst);
}

template <class T>
void kernel_aarch64_armv8a_A57<T>::pack_a_trans(const T* src, long ld, T* dst) const {
  transpose_runs<mr, nr>(src, ld, dst);
}

template <class T>
void kernel_aarch64_armv8a_A57<T>::pack_b_trans(const T* src, long ld, T* dst) const {
  copy_runs<mr, nr>(src, ld, dst);
}

template <class T>
void kernel_aarch64_armv8a_A57<T>::pack_b(const T* src, long ld, T* dst) const {
  transpose_runs<nr, mr>(src, ld, dst);
}

template <class T>
void kernel_aarch64_armv8a_A57<T>::micro_kernel(const T* alpha, int k, const T* A, const T* B, T* C,
                                                long ldc, bool overwrite) const {
  using R = real_of<T>;
  using V = vector<T>;
  prefetch_tile<nr>(C, ldc);
  const tile_sums<R> sums(k, reinterpret_cast<const R*>(A), reinterpret_cast<const R*>(B));

  const auto by = simd::times<V>(*alpha);
#pragma GCC unroll 8
  for (int j = 0; j < nr; ++j) {
#pragma GCC unroll 4
    for (int v = 0; v < sums.height; ++v) {
      R* const c = reinterpret_cast<R*>(C + j * ldc) + v * sums.lanes;
      if constexpr (is_complex<T>) {
        // Columns 2j and 2j + 1 hold A Re(b) and A Im(b). Nothing is fused from here on.
        const V sum = sums.column[2 * j][v] +
                      simd::negate_part<0>(simd::swap_parts(sums.column[2 * j + 1][v]));
        const V scaled = by.re * sum + by.im * simd::swap_parts(sum);
        store(c, overwrite ? scaled : load<V>(c) + scaled);
      } else {
        const V sum = sums.column[j][v];
        store(c, overwrite ? by.mul(sum) : by.mul_add(sum, load<V>(c)));
      }
    }
  }
}

template <class T>
void kernel_aarch64_armv8a_A57<T>::micro_kernel_transposed(int k, const T* A, const T* B, T* C,
                                                           long ldc, bool overwrite) const {
  if constexpr (std::is_same_v<T, float>) {
    // The tile is square, so exchanging the operands gives its rows without a shuffle.
    using V = vector<T>;
    prefetch_tile<mr>(C, ldc);
    const tile_sums<float> sums(k, B, A);
#pragma GCC unroll 8
    for (int i = 0; i < mr; ++i) {
      for (int v = 0; v < sums.height; ++v) {
        float* const c = C + i * ldc + v * sums.lanes;
        store(c, overwrite ? sums.column[i][v] : load<V>(c) + sums.column[i][v]);
      }
    }
  } else {
    multiply_in_order<nr, mr>(unscaled, k, B, A, C, ldc, overwrite);
  }
}

template <class T>
void kernel_aarch64_armv8a_A57<T>::axpy(long n, const T* alpha, const T* x, T* y) const {
  add_multiple<fetch::streaming>(n, *alpha, x, y);
}

template <class T>
void kernel_aarch64_armv8a_A57<T>::scal(long n, const T* alpha, T* x) const {
  scale_or_clear<fetch::streaming>(n, *alpha, x);
}

template class kernel_aarch64_armv8a_A57<float>;
template class kernel_aarch64_armv8a_A57<double>;
template class kernel_aarch64_armv8a_A57<cfloat>;
template class kernel_aarch64_armv8a_A57<cdouble>;

}  // namespace zupra::kernels

#endif
