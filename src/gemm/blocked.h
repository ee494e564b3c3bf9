// The blocked product of one task: packed blocks in the thread's scratch, multiplied tile by tile.
// Where the operands come from is the caller's business.
#pragma once

#include <utility>

#include "frame/views.h"
#include "kernels/kernel_object.h"
#include "threading/scratch.h"

namespace zupra::parallel {

template <class T>
void tile_assign(T* c, const T* t) {
  *c = *t;
}

template <class T>
void tile_add(T* c, const T* t) {
  *c = *t + *c;
}

// Adds alpha times the product over `depth` steps to C(rows, cols), or overwrites that part unread.
// pack_a(rows, steps, dst) and pack_b(steps, cols, dst) pack one block of each operand.
// If `transposed`, element (i, j) of the product goes to C(j, i), and alpha must be 1.
template <class T, class PackA, class PackB>
void multiply_blocked(const kernels::kernel_object<T>& kernel, threading::scratch& area, range rows,
                      range cols, long depth, T alpha, PackA pack_a, PackB pack_b, matrix_view<T> C,
                      bool overwrite, bool transposed = false) {
  const long MC = kernel.MC, NC = kernel.NC, KC = kernel.KC, MR = kernel.MR, NR = kernel.NR;
  const long b_start = kernel.b_offset + MC * KC;
  T* const packed_a = area.at<T>(0);
  T* const packed_b = packed_a + b_start;
  const matrix_view edge{area.at<T>(area.align((b_start + KC * NC) * sizeof(T))), MR};

  const auto micro_kernel = [&](int kc, const T* a, const T* b, matrix_view<T> c, bool first) {
    if (transposed) return kernel.micro_kernel_transposed(kc, a, b, c.data, c.ld, first);
    kernel.micro_kernel(&alpha, kc, a, b, c.data, c.ld, first);
  };

  // A tile that the block's edge cuts goes through the scratch.
  const auto multiply_tile = [&](int kc, const T* a, const T* b, long m, long n, matrix_view<T> c,
                                 bool first) {
    if (m == MR && n == NR) return micro_kernel(kc, a, b, c, first);
    micro_kernel(kc, a, b, edge, true);
    if (transposed) std::swap(m, n);
    for (long j = 0; j < n; ++j)
      for (long i = 0; i < m; ++i)
        (first ? tile_assign<T> : tile_add<T>)(c.at(i, j), edge.at(i, j));
  };

  for (long i0 = rows.begin; i0 < rows.end; i0 += MC) {
    const long mc = MIN(MC, rows.end - i0);
    for (long p = 0; p < depth; p += KC) {
      const long kc = MIN(KC, depth - p);
      pack_a(range{i0, i0 + mc}, range{p, p + kc}, packed_a);
      for (long j0 = cols.begin; j0 < cols.end; j0 += NC) {
        const long nc = MIN(NC, cols.end - j0);
        pack_b(range{p, p + kc}, range{j0, j0 + nc}, packed_b);
        for (long i = 0; i < mc; i += MR)
          for (long j = 0; j < nc; j += NR)
            multiply_tile(
                kc, packed_a + kc * i, packed_b + kc * j, MIN(MR, mc - i), MIN(NR, nc - j),
                transposed ? C.from(j0 + j, i0 + i) : C.from(i0 + i, j0 + j), overwrite && p == 0);
      }
    }
  }
}

}  // namespace zupra::parallel
