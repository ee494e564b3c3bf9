// The generic kernel set, for any processor.

#include <algorithm>
#include <functional>

#include "kernels/kernel_object.h"
#include "kernels/tiles.h"
#include "kernels/vectors.h"

namespace zupra::kernels {
namespace {

// MR and NR. A set with another tile overrides every operation that uses these.
constexpr int mr = 8, nr = 4;

template <class T>
void conjugate_tile(T* tile, int size) {
  using V = simd::vector<T, 16>;
  if constexpr (is_complex<T>)
    for (const T* end = tile + size; tile < end; tile += sizeof(V) / sizeof(T))
      simd::store(tile, simd::negate_part<1>(simd::load<V>(tile)));
}

}  // namespace

template <class T>
kernel_object<T>::kernel_object() : kernel_object(512, 16, 1024 / sizeof(T), mr, nr) {}

template <class T>
void kernel_object<T>::pack_a(const T* src, long ld, T* dst) const {
  copy_runs<nr, mr>(src, ld, dst);
}

template <class T>
void kernel_object<T>::pack_a_trans(const T* src, long ld, T* dst) const {
  transpose_runs<mr, nr>(src, ld, dst);
}

template <class T>
void kernel_object<T>::pack_a_conj_trans(const T* src, long ld, T* dst) const {
  pack_a_trans(src, ld, dst);
  conjugate_tile(dst, tile_size);
}

template <class T>
void kernel_object<T>::pack_b_trans(const T* src, long ld, T* dst) const {
  copy_runs<mr, nr>(src, ld, dst);
}

template <class T>
void kernel_object<T>::pack_b_conj_trans(const T* src, long ld, T* dst) const {
  pack_b_trans(src, ld, dst);
  conjugate_tile(dst, tile_size);
}

template <class T>
void kernel_object<T>::pack_b(const T* src, long ld, T* dst) const {
  transpose_runs<nr, mr>(src, ld, dst);
}

template <class T>
void kernel_object<T>::micro_kernel(const T* alpha, int k, const T* A, const T* B, T* C, long ldc,
                                    bool overwrite) const {
  // A real 1 or -1, as the routines built on the multiply pass, saves a multiplication per step.
  // Not so (1, 0), which turns an infinite part into a NaN beside it.
  if constexpr (!is_complex<T>) {
    if (*alpha == 1) return multiply_in_order<mr, nr>(unscaled, k, A, B, C, ldc, overwrite);
    if (*alpha == -1) return multiply_in_order<mr, nr>(std::negate(), k, A, B, C, ldc, overwrite);
  }

  using V = column_vector<mr, T>;
  const auto scaled = [by = simd::times<V>(*alpha)](V a) { return by.mul(a); };
  multiply_in_order<mr, nr>(scaled, k, A, B, C, ldc, overwrite);
}

template <class T>
void kernel_object<T>::micro_kernel_transposed(int k, const T* A, const T* B, T* C, long ldc,
                                               bool overwrite) const {
  if constexpr (!is_complex<T> && nr * sizeof(T) < simd::widest) {
    // A row would fill only part of a register, so the tile is turned for the depth loop.
    T columns[mr * nr], rows[mr * nr];
    if (!overwrite) transpose_runs<mr, nr>(C, ldc, columns);
    multiply_in_order<mr, nr>(unscaled, k, A, B, columns, mr, overwrite);
    transpose_runs<nr, mr>(columns, mr, rows);
    for (int i = 0; i < mr; ++i) std::copy_n(rows + i * nr, nr, C + i * ldc);
  } else {
    multiply_in_order<nr, mr>(unscaled, k, B, A, C, ldc, overwrite);
  }
}

template <class T>
void kernel_object<T>::axpy(long n, const T* alpha, const T* x, T* y) const {
  add_multiple<fetch::on_demand>(n, *alpha, x, y);
}

template <class T>
void kernel_object<T>::scal(long n, const T* alpha, T* x) const {
  scale_or_clear<fetch::on_demand>(n, *alpha, x);
}

template class kernel_object<float>;
template class kernel_object<double>;
template class kernel_object<cfloat>;
template class kernel_object<cdouble>;

}  // namespace zupra::kernels
