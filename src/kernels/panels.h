// The panel packers copy a block of op(A), or a panel of op(B), into the slivers that the
// micro-kernels read: MR rows (NR columns) for each step of the whole depth, the last sliver filled
// up with zeros. `rows` and `cols` are those of the block as it is stored.
#pragma once

#include "kernels/kernel_object.h"

namespace zupra::kernels {

template <class T>
using tile_packer = void (kernel_object<T>::*)(const T*, long, T*) const;

template <class T>
using panel_packer = void (*)(const kernel_object<T>*, const T* src, long ld, T* dst, int rows,
                              int cols);

// Cuts `extent` into slivers of `width`. Element i of depth step p is src[i across + p along].
// Whole tiles, of `steps` depth steps, go to the kernel set's own packer.
template <bool Conjugate, class T>
void pack_panel(const kernel_object<T>* kernel, tile_packer<T> pack_tile, const T* src, long ld,
                long across, long along, int extent, int width, int depth, int steps, T* dst) {
  for (int first = 0; first < extent; first += width) {
    const T* sliver = src + first * across;
    const long filled = MIN(width, extent - first);
    int p = 0;
    for (; filled == width && p + steps <= depth; p += steps, dst += kernel->tile_size)
      (kernel->*pack_tile)(sliver + p * along, ld, dst);
    for (; p < depth; ++p)
      for (int i = 0; i < width; ++i)
        *dst++ = i < filled ? conjugate_if(Conjugate, sliver[i * across + p * along]) : T();
  }
}

template <class T>
void pack_a_panel(const kernel_object<T>* k, const T* src, long ld, T* dst, int rows, int cols) {
  pack_panel<false>(k, &kernel_object<T>::pack_a, src, ld, 1, ld, rows, k->MR, cols, k->NR, dst);
}

template <class T>
void pack_a_panel_trans(const kernel_object<T>* k, const T* src, long ld, T* dst, int rows,
                        int cols) {
  pack_panel<false>(k, &kernel_object<T>::pack_a_trans, src, ld, ld, 1, cols, k->MR, rows, k->NR,
                    dst);
}

template <class T>
void pack_a_panel_conj_trans(const kernel_object<T>* k, const T* src, long ld, T* dst, int rows,
                             int cols) {
  pack_panel<true>(k, &kernel_object<T>::pack_a_conj_trans, src, ld, ld, 1, cols, k->MR, rows,
                   k->NR, dst);
}

template <class T>
void pack_b_panel(const kernel_object<T>* k, const T* src, long ld, T* dst, int rows, int cols) {
  pack_panel<false>(k, &kernel_object<T>::pack_b, src, ld, ld, 1, cols, k->NR, rows, k->MR, dst);
}

template <class T>
void pack_b_panel_trans(const kernel_object<T>* k, const T* src, long ld, T* dst, int rows,
                        int cols) {
  pack_panel<false>(k, &kernel_object<T>::pack_b_trans, src, ld, 1, ld, rows, k->NR, cols, k->MR,
                    dst);
}

template <class T>
void pack_b_panel_conj_trans(const kernel_object<T>* k, const T* src, long ld, T* dst, int rows,
                             int cols) {
  pack_panel<true>(k, &kernel_object<T>::pack_b_conj_trans, src, ld, 1, ld, rows, k->NR, cols,
                   k->MR, dst);
}

}  // namespace zupra::kernels
