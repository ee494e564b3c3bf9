// The convolution as the product of the image panel (see image_kernel.h) and the filter bank.

#include "zupra/convolution.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "extension/image_kernel.h"
#include "frame/export.h"
#include "gemm/blocked.h"
#include "kernels/panels.h"
#include "threading/launch.h"
#include "zupra/error.h"

namespace zupra::parallel::extension {

using kernels::image_kernel_object;

namespace {

enum format : unsigned { planar_format, interleaved_format };

float planar_pixel(const float* image, int width, int height, int, int x, int y, int c) {
  return image[(c * height + y) * width + x];
}

float interleaved_pixel(const float* image, int width, int, int channels, int x, int y, int c) {
  return image[(y * width + x) * channels + c];
}

// Packs the channels `run` of the tap (kx, ky), for the sliver that starts at `pixel`.
void pack_tap(const image_kernel_object<float>& ik, bool interleaved, const float* image,
              float* dst, int pixel, int kx, int ky, range run) {
  const int x_off = kx - ik.pad_x, y_off = ky - ik.pad_y;
  const int M = ik.out_width * ik.out_height, row_stride = ik.channels * ik.width;
  if (interleaved && ik.channels == 3 && run.size() == 3)
    return ik.pack_interleaved_3ch(image, dst, x_off, y_off, row_stride, pixel, M);

  // The image kernel takes the image's whole groups of NR channels.
  const int grouped = std::clamp<long>(ik.channels - ik.channels % ik.NR, run.begin, run.end);
  if (grouped > run.begin && interleaved)
    ik.pack_interleaved(run.begin, grouped, 0, run.size(), image, dst, x_off, y_off, row_stride,
                        pixel, M);
  else if (grouped > run.begin)
    ik.pack_planar(run.begin, grouped, 0, run.size(), image, dst, x_off, y_off,
                   ik.width * ik.height, pixel, M);
  if (grouped == run.end) return;

  const matrix_view sliver{dst, ik.MR};
  std::fill(sliver.at(0, grouped - run.begin), sliver.at(0, run.size()), 0.0f);
  ik.for_each_inside(x_off, y_off, pixel, M, [&](int i, int x, int y) {
    for (int c = grouped; c < run.end; ++c)
      sliver(i, c - run.begin) =
          interleaved ? interleaved_pixel(image, ik.width, ik.height, ik.channels, x, y, c)
                      : planar_pixel(image, ik.width, ik.height, ik.channels, x, y, c);
  });
}

// Packs `rows` pixels and `cols` depth steps of the image panel, as pack_a_panel does a matrix's.
void pack_image_panel(const image_kernel_object<float>* ik, bool interleaved, int pixel_begin,
                      int k_begin, const float* image, float* dst, int rows, int cols) {
  const int first_tap = k_begin / ik->channels, c0 = k_begin % ik->channels;
  const int kx0 = first_tap % ik->filter_width, ky0 = first_tap / ik->filter_width;
  for (int row = 0; row < rows; row += ik->MR) {
    int kx = kx0, ky = ky0;
    for (long c = c0, left = cols; left > 0; c = 0) {
      const range run{c, MIN(ik->channels, c + left)};
      pack_tap(*ik, interleaved, image, dst, pixel_begin + row, kx, ky, run);
      dst += run.size() * ik->MR;
      left -= run.size();
      if (++kx == ik->filter_width) {
        kx = 0;
        ++ky;
      }
    }
  }
}

void pack_image_panel_planar(const image_kernel_object<float>* ik, int pixel_begin, int k_begin,
                             const float* image, float* dst, int rows, int cols) {
  pack_image_panel(ik, false, pixel_begin, k_begin, image, dst, rows, cols);
}

void pack_image_panel_interleaved(const image_kernel_object<float>* ik, int pixel_begin,
                                  int k_begin, const float* image, float* dst, int rows, int cols) {
  pack_image_panel(ik, true, pixel_begin, k_begin, image, dst, rows, cols);
}

// Whether the product of three sizes, none of them negative, is below 2^31.
bool fits_int(long a, long b, long c) { return a * b == 0 || c <= INT_MAX / (a * b); }

}  // namespace

template <class T>
struct convolution_mm_object {
  const T* image;
  const T* filters;
  int numFilters;
  T* output;
  int ldOutput;
  int K;
  std::shared_ptr<kernels::kernel_object<T>> kernel;
  std::shared_ptr<image_kernel_object<T>> imageKernel;
  unsigned inputFormat, outputFormat;
  bool accumulate;
};

template <class T>
void convolution_mm_task_body(const convolution_mm_object<T>* record, scratch& area, range pixels,
                              range filters) {
  const convolution_mm_object<T>& r = *record;
  const auto pack_panel =
      r.inputFormat == interleaved_format ? pack_image_panel_interleaved : pack_image_panel_planar;
  const auto pack_image = [&](range rows, range steps, T* dst) {
    pack_panel(r.imageKernel.get(), rows.begin, steps.begin, r.image, dst, rows.size(),
               steps.size());
  };
  const auto pack_filters = [&](range steps, range cols, T* dst) {
    const matrix_view bank{r.filters, r.numFilters};
    kernels::pack_b_panel_trans(r.kernel.get(), bank.at(cols.begin, steps.begin), bank.ld, dst,
                                cols.size(), steps.size());
  };
  multiply_blocked(*r.kernel, area, pixels, filters, r.K, T(1), pack_image, pack_filters,
                   {r.output, r.ldOutput}, !r.accumulate, r.outputFormat == interleaved_format);
}

template <class T>
void convolution_mm_task_run(const task_object<convolution_mm_object<T>>& task, scratch& area) {
  convolution_mm_task_body(task.record, area, task.first(), task.second());
}
ZUPRA_TASK_TYPE(convolution_mm_object, convolution_mm_task_run)

ZUPRA_EXPORT void convolution_mm(unsigned inputFormat, unsigned outputFormat, bool accumulate,
                                 const float* image, int width, int height, int channels,
                                 const float* filters, int numFilters, int filterX, int padLeft,
                                 int stride, float* output, int outW, int outH) {
  using error::zupra_error;
  if (!image) return zupra_error("Pointer to image is NULL");
  if (!filters) return zupra_error("Pointer to filters is NULL");
  if (!output) return zupra_error("Pointer to output is NULL");
  if (inputFormat > interleaved_format) return zupra_error("Unsupported Input Format");
  if (outputFormat > interleaved_format) return zupra_error("Unsupported Output Format");
  if (padLeft < 0) return zupra_error("padLeft must be a positive number");
  if (filterX < 1) return zupra_error("filterX must be a positive number");
  if (channels < 1 || numFilters < 1 || outW < 1 || outH < 1) return;
  // Both, lest the other one overflow a stride of the empty image.
  if (width < 1 || height < 1) width = height = 0;
  if (!fits_int(outW, outH, 1) || !fits_int(channels, filterX, filterX) ||
      !fits_int(channels, width, height))
    return zupra_error("Convolution size is out of range");

  const auto& kernel = get_kernel<float>();
  const int M = outW * outH, K = channels * filterX * filterX;
  convolution_mm_object<float> record{
      image,
      filters,
      numFilters,
      output,
      outputFormat == planar_format ? M : numFilters,
      K,
      kernel,
      kernel->image_kernel(width, height, outW, outH, stride, padLeft, padLeft, channels, filterX,
                           filterX),
      inputFormat,
      outputFormat,
      accumulate};
  if (M > 4 * kernel->MR)
    launch_tasks_2d(M, kernel->MR, numFilters, numFilters, &record);
  else
    launch_tasks_2d(M, M, numFilters, kernel->NR, &record);
}

}  // namespace zupra::parallel::extension
