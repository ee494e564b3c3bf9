// The convolution, against the matrix multiply of the same sizes: the difference is the cost of
// packing from an image.

#include "zupra/convolution.h"

#include "gemm.h"

namespace zupra::bench {
namespace {

// A square image, padded so that the output has one pixel for each stride.
void convolution_goals(int side, int channels, int filters, int filter_side, int stride,
                       double ratio) {
  using std::to_string;
  const int out_side = side / stride;
  const long M = out_side * out_side, K = channels * filter_side * filter_side;
  const std::string name =
      "convolution " + to_string(side) + 'x' + to_string(side) + 'x' + to_string(channels);
  for (const unsigned format : {0, 1}) {
    const auto prepare = [=] {
      return [=, image = random_values<float>(side * side * channels),
              bank = random_values<float>(K * filters),
              output = std::vector<float>(M * filters)]() mutable {
        convolution_mm(format, format, false, image.data(), side, side, channels, bank.data(),
                       filters, filter_side, filter_side / 2, stride, output.data(), out_side,
                       out_side);
      };
    };
    goal({name, "SGEMM of its sizes", ratio},
         {name + (format == 0 ? " planar" : " interleaved"), flops<float> * M * filters * K,
          prepare},
         gemm<float>('N', 'T', M, filters, K));
  }
}

const goals all_goals([] {
  convolution_goals(56, 64, 128, 3, 1, 0.7);
  convolution_goals(224, 3, 64, 7, 2, 0);
});

}  // namespace
}  // namespace zupra::bench
