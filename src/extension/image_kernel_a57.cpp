// The Cortex-A57 image kernel. The channels of an interleaved pixel are loaded as one vector, and
// transposed in registers into the depth steps of a sliver.

#if defined(__aarch64__)

#include "extension/image_kernel.h"
#include "kernels/simd.h"

namespace zupra::kernels {
namespace {

using vector = simd::vector<float, 16>;
constexpr int lanes = simd::lanes<vector>, pixels = 8;

// Packs the first Steps lanes of load(source), for each source that is not null.
template <int Steps, class Load>
void pack_lanes(const std::array<const float*, pixels>& sources, Load load, float* dst) {
#pragma GCC unroll 2
  for (int first = 0; first < pixels; first += lanes) {
    vector square[lanes];
#pragma GCC unroll 4
    for (int i = 0; i < lanes; ++i)
      square[i] = sources[first + i] ? load(sources[first + i]) : vector{};
    simd::transpose(square);
    for (int s = 0; s < Steps; ++s) simd::store(dst + s * pixels + first, square[s]);
  }
}

}  // namespace

void image_kernel_aarch64_armv8a_A57<float>::pack_interleaved(int c_begin, int c_end, int k_begin,
                                                              int k_end, const float* image,
                                                              float* dst, int x_off, int y_off,
                                                              int row_stride, int pixel_begin,
                                                              int pixel_limit) const {
  const tap_sources sources =
      locate(image, channels, row_stride, x_off, y_off, pixel_begin, pixel_limit);
  const long end = c_begin + MIN(c_end - c_begin, k_end - k_begin);
  long c = c_begin;
  for (; c + lanes <= end; c += lanes, dst += lanes * pixels)
    pack_lanes<lanes>(
        sources, [c](const float* source) { return simd::load<vector>(source + c); }, dst);
  if (c < end) pack_channels(sources, 1, c, end, dst);
}

void image_kernel_aarch64_armv8a_A57<float>::pack_interleaved_3ch(const float* image, float* dst,
                                                                  int x_off, int y_off,
                                                                  int row_stride, int pixel_begin,
                                                                  int pixel_limit) const {
  // A fourth channel would lie past the image's last pixel.
  const auto load_three = [](const float* source) {
    return vector{source[0], source[1], source[2], 0};
  };
  pack_lanes<3>(locate(image, channels, row_stride, x_off, y_off, pixel_begin, pixel_limit),
                load_three, dst);
}

}  // namespace zupra::kernels

#endif
