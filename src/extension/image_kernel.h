// A convolution is a matrix product whose left operand, the image panel, has one row for each
// output pixel and one depth step for each channel of each filter tap. An image kernel carries the
// geometry of one convolution, and packs pieces of that panel straight from the image.
#pragma once

#include <array>

#include "kernels/kernel_object.h"

namespace zupra::kernels {

// Made by kernel_object::image_kernel, which sets every field.
template <class T>
class image_kernel_object {
 public:
  // Each packs one tap of the MR pixels from pixel_begin on, a channel per depth step: the channels
  // [c_begin, c_end), but no more than k_end - k_begin. The tap of output pixel (0, 0) lies at
  // (x_off, y_off). Taps outside the image, and pixels from pixel_limit on, are zero.
  virtual void pack_planar(int c_begin, int c_end, int k_begin, int k_end, const T* image, T* dst,
                           int x_off, int y_off, int plane_size, int pixel_begin,
                           int pixel_limit) const;
  virtual void pack_interleaved(int c_begin, int c_end, int k_begin, int k_end, const T* image,
                                T* dst, int x_off, int y_off, int row_stride, int pixel_begin,
                                int pixel_limit) const;

  // The same for all of exactly three channels.
  virtual void pack_interleaved_3ch(const T* image, T* dst, int x_off, int y_off, int row_stride,
                                    int pixel_begin, int pixel_limit) const;

  // Virtual only because clang warns of std::make_shared without that.
  virtual ~image_kernel_object() = default;

  // Calls visit(i, x, y) for each pixel i of a sliver whose tap (x, y) is in the image.
  template <class Visit>
  void for_each_inside(int x_off, int y_off, int pixel_begin, int pixel_limit, Visit visit) const {
    // In 64 bits, where no stride can wrap around into the image.
    long ox = pixel_begin % out_width, oy = pixel_begin / out_width;
    const long count = MIN(MR, pixel_limit - pixel_begin);
    for (int i = 0; i < count; ++i) {
      const long x = x_off + ox * stride, y = y_off + oy * stride;
      if (x >= 0 && x < width && y >= 0 && y < height) visit(i, x, y);
      if (++ox == out_width) {
        ox = 0;
        ++oy;
      }
    }
  }

  int MR, NR, tile_size;  // of the kernel object
  int width, height;
  int out_width, out_height;
  int stride;
  int pad_x, pad_y;
  int channels;
  int filter_width, filter_height;

 protected:
  static constexpr int widest_sliver = 8;  // of all kernel sets

  // For each pixel of a sliver, the first channel of its tap, or null if that reads as zero.
  using tap_sources = std::array<const T*, widest_sliver>;

  tap_sources locate(const T* image, int pixel_stride, int row_stride, int x_off, int y_off,
                     int pixel_begin, int pixel_limit) const {
    tap_sources sources{};
    for_each_inside(x_off, y_off, pixel_begin, pixel_limit, [&](int i, long x, long y) {
      sources[i] = image + (y * row_stride + x * pixel_stride);
    });
    return sources;
  }

  // Packs the channels [c_begin, c_end), which lie channel_stride apart.
  void pack_channels(const tap_sources& sources, long channel_stride, long c_begin, long c_end,
                     T* dst) const;
};

#if defined(__aarch64__)
template <class T>
class image_kernel_aarch64_armv8a_A57;

// For slivers of 8 pixels.
template <>
class image_kernel_aarch64_armv8a_A57<float> : public image_kernel_object<float> {
 public:
  void pack_interleaved(int c_begin, int c_end, int k_begin, int k_end, const float* image,
                        float* dst, int x_off, int y_off, int row_stride, int pixel_begin,
                        int pixel_limit) const override;
  void pack_interleaved_3ch(const float* image, float* dst, int x_off, int y_off, int row_stride,
                            int pixel_begin, int pixel_limit) const override;
};
#endif

}  // namespace zupra::kernels
