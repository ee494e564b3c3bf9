// The generic image kernel, and how the kernel objects hand out image kernels.

#include "extension/image_kernel.h"

#include <mutex>
#include <tuple>

#include "kernels/a57.h"

namespace zupra::kernels {

template <class T>
void image_kernel_object<T>::pack_channels(const tap_sources& sources, long channel_stride,
                                           long c_begin, long c_end, T* dst) const {
  for (long c = c_begin; c < c_end; ++c)
    for (int i = 0; i < MR; ++i) *dst++ = sources[i] ? sources[i][c * channel_stride] : T();
}

template <class T>
void image_kernel_object<T>::pack_planar(int c_begin, int c_end, int k_begin, int k_end,
                                         const T* image, T* dst, int x_off, int y_off,
                                         int plane_size, int pixel_begin, int pixel_limit) const {
  pack_channels(locate(image, 1, width, x_off, y_off, pixel_begin, pixel_limit), plane_size,
                c_begin, c_begin + MIN(c_end - c_begin, k_end - k_begin), dst);
}

template <class T>
void image_kernel_object<T>::pack_interleaved(int c_begin, int c_end, int k_begin, int k_end,
                                              const T* image, T* dst, int x_off, int y_off,
                                              int row_stride, int pixel_begin,
                                              int pixel_limit) const {
  pack_channels(locate(image, channels, row_stride, x_off, y_off, pixel_begin, pixel_limit), 1,
                c_begin, c_begin + MIN(c_end - c_begin, k_end - k_begin), dst);
}

template <class T>
void image_kernel_object<T>::pack_interleaved_3ch(const T* image, T* dst, int x_off, int y_off,
                                                  int row_stride, int pixel_begin,
                                                  int pixel_limit) const {
  pack_channels(locate(image, channels, row_stride, x_off, y_off, pixel_begin, pixel_limit), 1, 0,
                3, dst);
}

template class image_kernel_object<float>;
template class image_kernel_object<double>;
template class image_kernel_object<cfloat>;
template class image_kernel_object<cdouble>;

namespace {

// An image kernel that no other caller holds: the cached one if it is free, else a new one.
template <class ImageKernel, class T>
std::shared_ptr<image_kernel_object<T>> claim(std::shared_ptr<image_kernel_object<T>>& cache,
                                              std::mutex& mutex) {
  const std::lock_guard lock(mutex);
  if (!cache) cache = std::make_shared<ImageKernel>();
  if (cache.use_count() > 1) return std::make_shared<ImageKernel>();
  // Reading the count orders nothing, but dropping a reference does: it puts the last holder's
  // reads before the writes of the next.
  std::shared_ptr(cache).reset();
  return cache;
}

template <class ImageKernel, class T, class... Geometry>
std::shared_ptr<image_kernel_object<T>> hand_out(const kernel_object<T>& kernel,
                                                 std::shared_ptr<image_kernel_object<T>>& cache,
                                                 std::mutex& mutex, Geometry... geometry) {
  auto result = claim<ImageKernel>(cache, mutex);
  image_kernel_object<T>& k = *result;
  std::tie(k.MR, k.NR, k.tile_size) = std::tie(kernel.MR, kernel.NR, kernel.tile_size);
  std::tie(k.width, k.height, k.out_width, k.out_height, k.stride, k.pad_x, k.pad_y, k.channels,
           k.filter_width, k.filter_height) = std::tie(geometry...);
  return result;
}

}  // namespace

template <class T>
std::shared_ptr<image_kernel_object<T>> kernel_object<T>::image_kernel(
    int width, int height, int out_width, int out_height, int stride, int pad_x, int pad_y,
    int channels, int filter_width, int filter_height) {
  return hand_out<image_kernel_object<T>>(*this, image_kernel_cache, cache_mutex, width, height,
                                          out_width, out_height, stride, pad_x, pad_y, channels,
                                          filter_width, filter_height);
}

#define ZUPRA_IMAGE_KERNEL(set, T)                                                               \
  template std::shared_ptr<image_kernel_object<T>> set<T>::image_kernel(int, int, int, int, int, \
                                                                        int, int, int, int, int);

ZUPRA_IMAGE_KERNEL(kernel_object, float)
ZUPRA_IMAGE_KERNEL(kernel_object, double)
ZUPRA_IMAGE_KERNEL(kernel_object, cfloat)
ZUPRA_IMAGE_KERNEL(kernel_object, cdouble)

#if defined(__aarch64__)
template <class T>
std::shared_ptr<image_kernel_object<T>> kernel_aarch64_armv8a_A57<T>::image_kernel(
    int width, int height, int out_width, int out_height, int stride, int pad_x, int pad_y,
    int channels, int filter_width, int filter_height) {
  using made = std::conditional_t<std::is_same_v<T, float>, image_kernel_aarch64_armv8a_A57<T>,
                                  image_kernel_object<T>>;
  return hand_out<made>(*this, this->image_kernel_cache, this->cache_mutex, width, height,
                        out_width, out_height, stride, pad_x, pad_y, channels, filter_width,
                        filter_height);
}

ZUPRA_IMAGE_KERNEL(kernel_aarch64_armv8a_A57, float)
ZUPRA_IMAGE_KERNEL(kernel_aarch64_armv8a_A57, double)
ZUPRA_IMAGE_KERNEL(kernel_aarch64_armv8a_A57, cfloat)
ZUPRA_IMAGE_KERNEL(kernel_aarch64_armv8a_A57, cdouble)
#endif

}  // namespace zupra::kernels
