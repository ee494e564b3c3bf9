/*
 * Tests the image kernel objects: how they are cached and handed out again, and how they pack
 * pixels into slivers. The caching tests stamp each object with ten consecutive numbers as its
 * geometry, so that an object overwritten while someone holds it is noticed. The packing test
 * calls the packers directly and compares the whole sliver with one built from a matrix of pixels
 * by channels.
 */
#include "extension/image_kernel.h"

#include <thread>
#include <typeinfo>

#include "support/harness.h"

namespace zupra::test {
namespace {

using kernels::get_kernel;
using kernels::image_kernel_object;

template <class T>
class ImageKernel : public testing::Test {};
TYPED_TEST_SUITE(ImageKernel, all_types, );

// An image kernel with the ten values from `first` on as its geometry.
template <class T>
auto numbered(int first) {
  return get_kernel<T>()->image_kernel(first, first + 1, first + 2, first + 3, first + 4, first + 5,
                                       first + 6, first + 7, first + 8, first + 9);
}

template <class T>
bool is_numbered(const image_kernel_object<T>& k, int first) {
  // The fields are listed in the argument order of image_kernel, which the comparison relies on:
  // numbered(10) means a width of 10 and a filter height of 19.
  for (const int field : {k.width, k.height, k.out_width, k.out_height, k.stride, k.pad_x, k.pad_y,
                          k.channels, k.filter_width, k.filter_height})
    if (field != first++) return false;
  return true;
}

TYPED_TEST(ImageKernel, IsReusedOnlyOnceReleased) {
  using T = TypeParam;
  auto first = numbered<T>(10);
  const auto second = numbered<T>(20);
  EXPECT_TRUE(is_numbered(*first, 10));
  for (const auto* k : {first.get(), second.get()}) {
    const auto [MR, NR] = tile<T>();
    EXPECT_EQ(words(k->MR, k->NR, k->tile_size), words(MR, NR, MR * NR));
    // typeid of the dereferenced pointer gives the dynamic type: only float on the Cortex-A57 set
    // gets a derived class.
    EXPECT_EQ(typeid(*k) != typeid(image_kernel_object<T>),
              (on_a57_kernels() && std::is_same_v<T, float>));
  }

  // exchange empties first and returns its pointer as a temporary, which dies at the end of this
  // statement. That releases the caller's hold, and the weak pointer can still be locked only if
  // the cache keeps the object alive.
  const std::weak_ptr cached = std::exchange(first, nullptr);
  const auto third = numbered<T>(30);
  EXPECT_EQ(third, cached.lock());
  EXPECT_TRUE(is_numbered(*second, 20));
  EXPECT_TRUE(is_numbered(*third, 30));
}

TEST(ImageKernelCache, NeverChangesAGeometryThatIsHeld) {
  std::vector<std::thread> callers;
  for (int t = 0; t < 4; ++t)
    callers.emplace_back([t] {
      for (int round = 0; round < 2000; ++round) {
        const auto held = numbered<float>(100 * t);
        // Yields while the object is held, to let another thread ask for a kernel in the meantime.
        if (round % 64 == 0) std::this_thread::yield();
        ASSERT_TRUE(is_numbered(*held, 100 * t));
      }
    });
  for (std::thread& caller : callers) caller.join();
}

// The convolution never asks for more channels than it has room for, nor looks at the pixels past
// the last.
TYPED_TEST(ImageKernel, PacksNoMoreThanTheRun) {
  using T = TypeParam;
  constexpr int width = 3, channels = 21, pixels = 6, first_pixel = 3;
  const long MR = tile<T>().MR;
  const auto kernel = get_kernel<T>()->image_kernel(width, 3, width, 2, 1, 0, 0, channels, 1, 1);
  const matrix values = random<T>(3 * width, channels);

  // The steps are the shorter of the two ranges, and none if either is reversed: channels 2 to 21
  // are 19 and k 5 to 16 is 11, so 11 are packed. They start at c_begin, whatever k_begin is.
  const struct {
    int c_begin, c_end, k_begin, k_end, steps;
  } runs[] = {
      {0, 16, 0, 99, 16}, {2, 21, 5, 16, 11}, {1, 4, 0, 3, 3}, {3, 0, 0, 9, 0}, {0, 8, 9, 7, 0}};
  for (const auto& [c_begin, c_end, k_begin, k_end, steps] : runs)
    for (const order storage : {order::column_major, order::row_major}) {
      // Pixels are rows and channels are columns, so column-major storage is planar and row-major
      // storage is interleaved.
      const operand<T> image(values, layout::full(values.rows, channels, storage).without_gaps());
      const operand<T> sliver(random<T>(steps * MR), 1);
      if (storage == order::column_major)
        kernel->pack_planar(c_begin, c_end, k_begin, k_end, image.data(), sliver.data(), 0, 0,
                            values.rows, first_pixel, pixels);
      else
        kernel->pack_interleaved(c_begin, c_end, k_begin, k_end, image.data(), sliver.data(), 0, 0,
                                 channels * width, first_pixel, pixels);

      // Each step fills MR places, but only pixels 3, 4 and 5 exist. The places after them are
      // compared too.
      matrix expected(steps * MR, 1);
      for (int s = 0; s < steps; ++s)
        for (int p = first_pixel; p < pixels; ++p)
          expected(s * MR + p - first_pixel) = values(p, c_begin + s);
      EXPECT_TRUE(sliver.holds(expected)) << words(c_begin, c_end, k_begin, k_end);
    }
}

}  // namespace
}  // namespace zupra::test
