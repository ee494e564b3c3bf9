// The kernel set for the Cortex-A57, chosen on every AArch64 processor with Advanced SIMD. It is
// defined on AArch64 only.
#pragma once

#include "kernels/kernel_object.h"

namespace zupra::kernels {

template <class T>
class kernel_aarch64_armv8a_A57 final : public kernel_object<T> {
 public:
  // MR and NR: the tile whose sums fill sixteen registers.
  static constexpr int mr = is_complex<T> ? 4 : 8;
  static constexpr int nr = 32 / sizeof(T);

  kernel_aarch64_armv8a_A57(int mc, int nc, int kc) : kernel_object<T>(mc, nc, kc, mr, nr) {}

  void pack_a(const T* src, long ld, T* dst) const override;
  void pack_a_trans(const T* src, long ld, T* dst) const override;
  void pack_b_trans(const T* src, long ld, T* dst) const override;
  void pack_b(const T* src, long ld, T* dst) const override;

  // Unlike the generic set, sums the bare products from zero, and only then applies alpha and C.
  void micro_kernel(const T* alpha, int k, const T* A, const T* B, T* C, long ldc,
                    bool overwrite) const override;
  void micro_kernel_transposed(int k, const T* A, const T* B, T* C, long ldc,
                               bool overwrite) const override;

  void axpy(long n, const T* alpha, const T* x, T* y) const override;
  void scal(long n, const T* alpha, T* x) const override;

  std::shared_ptr<image_kernel_object<T>> image_kernel(int width, int height, int out_width,
                                                       int out_height, int stride, int pad_x,
                                                       int pad_y, int channels, int filter_width,
                                                       int filter_height) override;
};

// Packs 256 KiB of A and 12 KiB of B at a time, whatever the element type.
template <class T>
std::shared_ptr<kernel_object<T>> make_kernel_aarch64_armv8a_A57() {
  return std::make_shared<kernel_aarch64_armv8a_A57<T>>(512, 24, 512 / sizeof(T));
}

}  // namespace zupra::kernels
