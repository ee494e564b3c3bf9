/* The convolution of an image with a bank of square filters. */
#ifndef ZUPRA_CONVOLUTION_H
#define ZUPRA_CONVOLUTION_H

#include <stdbool.h>

#include "zupra/common.h"

ZUPRA_BEGIN_C

/* For each filter f < numFilters and each output pixel (ox, oy), with ox < outW and oy < outH, sums
 *
 *     weight(f, kx, ky, c) * input(ox * stride + kx - padLeft, oy * stride + ky - padLeft, c)
 *
 * over kx, ky < filterX and c < channels. The filters are not mirrored. The input is zero outside
 * the image, on all four sides, so any output size and any stride will do. The sum replaces the
 * output element, which is then not read, or with `accumulate` is added to it.
 *
 *     input(x, y, c)        inputFormat 0, planar:        image[(c * height + y) * width + x]
 *                           inputFormat 1, interleaved:   image[(y * width + x) * channels + c]
 *     weight(f, kx, ky, c)  filters[((ky * filterX + kx) * channels + c) * numFilters + f]
 *     result(ox, oy, f)     outputFormat 0, planar:       output[(f * outH + oy) * outW + ox]
 *                           outputFormat 1, interleaved:  output[(oy * outW + ox) * numFilters + f]
 *
 * A null pointer, another format, padLeft < 0 or filterX < 1 is reported on standard error, and so
 * is a size out of range: outW * outH, channels * filterX * filterX and channels * width * height
 * must be below 2^31. The output then stays as it was. It also does, without a message, if
 * channels, numFilters, outW or outH is below 1. An image with a width or height below 1 is all
 * zero.
 *
 * Even the smallest convolution runs as tasks: start the runtime first (<vorn/runtime.h>). */
void convolution_mm(unsigned inputFormat, unsigned outputFormat, bool accumulate,
                    const float* image, int width, int height, int channels, const float* filters,
                    int numFilters, int filterX, int padLeft, int stride, float* output, int outW,
                    int outH);

ZUPRA_END_C

#endif
