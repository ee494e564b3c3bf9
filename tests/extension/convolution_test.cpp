#include "zupra/convolution.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <thread>

#include "support/harness.h"
#include "vorn/exceptions.h"
#include "vorn/runtime.h"

namespace zupra::test {
namespace {

constexpr unsigned planar = 0, interleaved = 1;

struct problem {
  int width, height, channels, filters, filter_side, pad, stride, out_width, out_height;

  long image_pixels() const { return width > 0 && height > 0 ? 1L * width * height : 0; }
  long pixels() const { return 1L * out_width * out_height; }
  long depth() const { return 1L * channels * filter_side * filter_side; }

  void run(unsigned in, unsigned out, bool accumulate, const float* image, const float* bank,
           float* output) const {
    convolution_mm(in, out, accumulate, image, width, height, channels, bank, filters, filter_side,
                   pad, stride, output, out_width, out_height);
  }
};

// An image is a matrix of pixels by channels, a filter bank one of depth steps by filters.
matrix convolve(const problem& p, const matrix& image, const matrix& bank) {
  matrix result(p.pixels(), p.filters);
  for (long pixel = 0; pixel < p.pixels(); ++pixel)
    for (long tap = 0; tap < p.filter_side * p.filter_side; ++tap) {
      const long x = pixel % p.out_width * p.stride + tap % p.filter_side - p.pad;
      const long y = pixel / p.out_width * p.stride + tap / p.filter_side - p.pad;
      if (x < 0 || x >= p.width || y < 0 || y >= p.height) continue;
      for (long f = 0; f < p.filters; ++f)
        for (long c = 0; c < p.channels; ++c)
          result(pixel, f) =
              result(pixel, f) + image(y * p.width + x, c) * bank(tap * p.channels + c, f);
    }
  return result;
}

operand<float> stored(const matrix& values, unsigned format) {
  const order storage = format == planar ? order::column_major : order::row_major;
  return {values, layout::full(values.rows, values.cols, storage).without_gaps().guarded()};
}

void expect_model(const problem& p) {
  SCOPED_TRACE(words(p.width, p.height, p.channels, p.filters, p.filter_side, p.pad, p.stride,
                     p.out_width, p.out_height));
  const matrix image = random<float>(p.image_pixels(), p.channels);
  const matrix bank = random<float>(p.depth(), p.filters),
               old = random<float>(p.pixels(), p.filters);
  const matrix expected = convolve(p, image, bank);
  const operand<float> Bank = stored(bank, interleaved);
  for (const unsigned in : {planar, interleaved}) {
    const operand<float> Image = stored(image, in);
    for (const unsigned out : {planar, interleaved})
      for (const bool accumulate : {false, true}) {
        const operand<float> Output = stored(old, out);
        if (!accumulate) std::fill_n(Output.data(), p.pixels() * p.filters, NAN);
        p.run(in, out, accumulate, Image.data(), Bank.data(), Output.data());
        EXPECT_TRUE(Output.holds(accumulate ? expected + old : expected))
            << words(in, out, accumulate);
      }
  }
}

// The last taps read the image's last pixel, which ends at the unreadable page.
TEST(Convolution, MatchesTheModelForAnyNumberOfChannels) {
  for (const int channels : {1, 2, 3, 4, 5, 7, 8, 9, 12, 16, 19})
    expect_model({11, 4, channels, 9, 3, 1, 1, 11, 4});
}

TEST(Convolution, MatchesTheModelAcrossTilesAndBlocks) {
  const problem problems[] = {
      {1, 1, 1, 1, 1, 0, 1, 1, 1},     {8, 4, 2, 24, 2, 1, 1, 8, 4},  // filters split, whole tiles
      {5, 3, 2, 83, 2, 0, 1, 5, 3},     // filters split, both edges, several panels
      {11, 3, 2, 27, 2, 0, 1, 11, 3},   // pixels split, both edges
      {41, 39, 1, 3, 2, 1, 1, 41, 39},  // several blocks of pixels in a task
      {7, 6, 12, 9, 5, 2, 1, 3, 4},     // depth blocks that start inside a tap,
      {7, 6, 19, 9, 6, 2, 1, 3, 4},     // among its last channels too,
      {15, 14, 3, 9, 14, 1, 1, 3, 4},   // and at the second and third of three channels
      {3, 3, 301, 9, 2, 0, 1, 3, 3},    // a tap longer than a depth block
  };
  for (const problem& p : problems) expect_model(p);
}

TEST(Convolution, ReadsZeroOutsideTheImage) {
  for (const int channels : {3, 9}) {
    // Four strides of 2^30 are 0 in 32 bits, and two of INT_MAX are -2.
    for (const int stride : {0, 2, 3, -1, 1 << 30, INT_MAX, INT_MIN})
      expect_model({9, 7, channels, 2, 4, 1, stride, 6, 5});
    expect_model({4, 9, channels, 2, 3, 0, 1, 1, 9});              // a sliver runs down a column
    expect_model({4, 3, channels, 2, 2, 5, 1, 17, 11});            // the output is far larger
    expect_model({9, 2, channels, 2, 2, 0, 1, 4, 3});              // a sliver joins two rows
    expect_model({4, 3, channels, 2, 2, INT_MAX, INT_MAX, 3, 3});  // back in, from far out
    for (const auto& [width, height] :
         {std::pair{0, INT_MAX}, {INT_MAX, 0}, {-3, 4}, {-3, INT_MIN}})
      expect_model({width, height, channels, 2, 2, 1, 1, 3, 3});
  }
}

TEST(Convolution, SplitsThePixelsUnlessTheyAreFew) {
  const scoped_contexts contexts(8);
  const int MR = tile<float>().MR, NR = tile<float>().NR;
  const std::vector<float> input(2 * NR);
  std::vector<float> output(5 * MR * 2 * NR);
  for (const auto& [pixels, expected] : {std::pair{1, 2}, {4 * MR, 2}, {4 * MR + 1, 5}}) {
    const watch tasks(resource::task);
    problem{1, 1, 1, 2 * NR, 1, 0, 1, pixels, 1}.run(planar, planar, false, input.data(),
                                                     input.data(), output.data());
    EXPECT_EQ(tasks.requests(), expected) << pixels;
  }
}

TEST(Convolution, ConcurrentCallsKeepTheirOwnGeometry) {
  std::vector<std::thread> callers;
  for (int t = 0; t < 4; ++t)
    callers.emplace_back([t] {
      for (int round = 0; round < 8; ++round)
        expect_model({9 + t, 8 - t, 3 + 2 * t, 5, 1 + t, t, 1 + t % 2, 6 + t, 9 - t});
    });
  for (std::thread& caller : callers) caller.join();
}

TEST(Convolution, NeedsTheRuntimeAtAnySize) {
  const scoped_contexts stopped(0);
  float input = 1, output = 5;
  EXPECT_THROW(convolution_mm(0, 0, false, &input, 1, 1, 1, &input, 1, 1, 0, 1, &output, 1, 1),
               vorn::api_exception);
  EXPECT_EQ(output, 5);
}

TEST(Convolution, ReportsTheFirstInvalidArgument) {
  const char* const messages[] = {
      "Pointer to image is NULL",          "Pointer to filters is NULL",
      "Pointer to output is NULL",         "Unsupported Input Format",
      "Unsupported Output Format",         "padLeft must be a positive number",
      "filterX must be a positive number",
  };
  const operand<float> input(random<float>(4), 1), output(random<float>(4), 1);
  // The first `good` of the checked arguments are valid. An empty problem hides no report.
  for (int good = 0; good < 7; ++good)
    for (const int channels : {0, 1}) {
      const problem p{2, 2, channels, 1, 0, good > 5 ? 0 : -1, 1, 2, 2};
      EXPECT_EQ(messages_of([&] {
                  p.run(good > 3 ? 1 : 2, good > 4 ? 1 : UINT_MAX, false,
                        good > 0 ? input.data() : nullptr, good > 1 ? input.data() : nullptr,
                        good > 2 ? output.data() : nullptr);
                }),
                system_error(messages[good]));
      EXPECT_TRUE(output.unchanged());
    }
}

TEST(Convolution, LeavesTheOutputAloneIfEmptyOrOutOfRange) {
  const std::string nothing, too_large = system_error("Convolution size is out of range");
  const std::pair<problem, std::string> cases[] = {
      {{2, 2, 0, 1, 1, 0, 1, 2, 2}, nothing},
      {{2, 2, -1, 1, 1, 0, 1, 2, 2}, nothing},
      {{2, 2, 1, -1, 1, 0, 1, 2, 2}, nothing},
      {{2, 2, 1, 1, 1, 0, 1, 0, 2}, nothing},
      {{2, 2, 1, 1, 1, 0, 1, 2, 0}, nothing},
      {{2, 2, 1, 1, 1, 0, 1, -2, -2}, nothing},
      {{2, 2, 1, 0, 1, 0, 1, INT_MAX, INT_MAX}, nothing},
      {{2, 2, 1, 1, 1, 0, 1, 1 << 16, 1 << 15}, too_large},
      {{2, 2, 2, 1, 1 << 15, 0, 1, 2, 2}, too_large},
      {{1 << 15, 1 << 15, 2, 1, 1, 0, 1, 2, 2}, too_large},
      {{0, 0, 1 << 4, 1, 1 << 30, 0, 1, 2, 2}, too_large},  // 2^64 depth steps
      {{1 << 30, 1 << 30, 1 << 4, 1, 1, 0, 1, 2, 2}, too_large},
  };
  const operand<float> input(random<float>(4), 1), output(random<float>(4), 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(messages_of([&] {
                c.first.run(planar, planar, false, input.data(), input.data(), output.data());
              }),
              c.second);
    EXPECT_TRUE(output.unchanged());
  }
}

// Only the pages of the first and the last pixel are ever touched.
TEST(Convolution, ReachesTheEndOfTheLargestImage) {
  for (const int channels : {1, 3, 9})
    for (const unsigned format : {planar, interleaved}) {
      const int width = INT_MAX / channels;
      const auto memory = guarded_memory(sizeof(float) * width * channels);
      float* const image = static_cast<float*>(memory.get());
      image[0] = 2;
      image[width * channels - 1] = 3;
      const std::vector<float> ones(channels, 1);
      std::vector<float> output(2);
      problem{width, 1, channels, 1, 1, 0, width - 1, 2, 1}.run(format, planar, false, image,
                                                                ones.data(), output.data());
      EXPECT_EQ(output, (std::vector<float>{2, 3})) << words(channels, format);
    }
}

// A whole call of this size would fill 8 GB. But the first of many slices already reaches the last
// depth step, and the last pixel or filter: it runs for lack of a task, and then the runtime stops.
TEST(Convolution, ReachesBeyondThirtyOneBitsInFiltersAndOutput) {
  // Each passes 2^31 inside a tile or a depth block, and starts another beyond.
  const struct {
    unsigned format;
    int pixels, channels, filters;
  } cases[] = {{interleaved, 9, 1, 5 << 26}, {planar, 5 << 26, 1, 9}, {planar, 1, 257, 9 << 20}};
  for (const auto [format, pixels, channels, filters] : cases) {
    const auto bank_memory = guarded_memory(sizeof(float) * channels * filters);
    const auto output_memory = guarded_memory(sizeof(float) * pixels * filters);
    float* const bank = static_cast<float*>(bank_memory.get());
    float* const output = static_cast<float*>(output_memory.get());
    const std::vector<float> image(channels, 2);
    constexpr long corner = 9;  // the pixels and filters to look at
    for (long c = 0; c < channels; ++c)
      for (long f = 0; f < corner; ++f) bank[c * filters + f] = f + 1;

    const scoped_contexts contexts(256);
    const watch tasks(resource::task, [](long before) {
      if (before > 0) vorn_stop();
      return before == 0;
    });
    const problem p{1, 1, channels, filters, 1, 0, 0, pixels, 1};
    EXPECT_THROW(p.run(planar, format, false, image.data(), bank, output), vorn::api_exception);
    for (long pixel = 0; pixel < corner && pixel < pixels; ++pixel)
      for (long f = 0; f < corner; ++f)
        EXPECT_EQ(output[format == planar ? f * pixels + pixel : pixel * filters + f],
                  2 * channels * (f + 1))
            << words(pixels, filters, pixel, f);
  }
}

}  // namespace
}  // namespace zupra::test
