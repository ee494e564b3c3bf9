// The operations of whichever kernel set this run has chosen, bit for bit.

#include <algorithm>
#include <limits>

#include "kernels/panels.h"
#include "support/harness.h"
#include "support/order.h"

namespace zupra::test {
namespace {

using namespace kernels;

template <class T>
class Kernels : public testing::Test {};
TYPED_TEST_SUITE(Kernels, all_types, );

template <class T>
T not_a_number() {
  // Multiplying by a real NaN makes both parts of a complex value NaN.
  const auto nan = std::numeric_limits<real_of<T>>::quiet_NaN();
  return as<T>({1, 1}) * nan;
}

template <class T>
T conjugated(T x) {
  // std::conj of a real number returns a complex one, so real types must not reach it.
  if constexpr (is_complex<T>) return std::conj(x);
  return x;
}

TYPED_TEST(Kernels, BlockingIsThatOfTheSetAndFitsTheScratch) {
  using T = TypeParam;
  const auto& k = *get_kernel<T>();
  const auto [MR, NR] = tile<T>();
  const int KC = on_a57_kernels() ? pick<T>(128, 64, 64, 32) : pick<T>(256, 128, 128, 64);
  EXPECT_EQ(words(k.MC, k.NC, k.KC, k.MR, k.NR, k.tile_size, k.b_offset),
            words(512, on_a57_kernels() ? 24 : 16, KC, MR, NR, MR * NR, 0));
  // The scratch holds a full A block and a full B panel, rounded up to 4096 bytes, then one tile,
  // all within 1 MiB. Outside the Cortex-A57 set the first part is 540672 bytes for every type,
  // for example (512 * 128 + 128 * 16) * 8 for double.
  const long packed = (k.b_offset + k.MC * k.KC + k.KC * k.NC) * sizeof(T);
  EXPECT_LE((packed + 4095) / 4096 * 4096 + k.tile_size * sizeof(T), 1u << 20);
}

// Whole tiles go to the tile packers, so this tests them too.
TYPED_TEST(Kernels, PanelPackersLayOutSlivers) {
  using T = TypeParam;
  const auto [MR, NR] = tile<T>();
  // The width is the number of elements a sliver holds per step of depth. depth_is_rows tells that
  // the depth runs down the columns of the source, so that each column supplies one lane.
  const struct {
    const char* name;
    panel_packer<T> pack;
    long width;
    bool depth_is_rows, conjugates;
  } packers[] = {
      {"A", pack_a_panel<T>, MR, false, false},
      {"A^T", pack_a_panel_trans<T>, MR, true, false},
      {"A^H", pack_a_panel_conj_trans<T>, MR, true, true},
      {"B", pack_b_panel<T>, NR, true, false},
      {"B^T", pack_b_panel_trans<T>, NR, false, false},
      {"B^H", pack_b_panel_conj_trans<T>, NR, false, true},
  };
  for (const auto& [name, pack, width, depth_is_rows, conjugates] : packers) {
    // No sliver at all, a cut one, a whole one, and two whole ones followed by one with a single
    // lane in use.
    for (const long extent : {0L, width - 1, width, 2 * width + 1}) {
      for (const long depth : {0, 1, 8, 19}) {
        SCOPED_TRACE(words(name, extent, depth));
        const long rows = depth_is_rows ? depth : extent, cols = depth_is_rows ? extent : depth;
        // The extent is rounded up to whole slivers: 9 lanes at a width of 4 take the room of 12.
        const long ld = rows + 3, padded = (extent + width - 1) / width * width;
        // Ends with the last column, and starts off the alignment of a vector.
        const std::vector<T> source = random_fractions<T>(1 + std::max(0L, cols * ld - 3));
        const T* const src = source.data() + 1;

        // The 70 extra elements must come back unchanged, which shows any write past the last
        // sliver.
        std::vector<T> packed = random_fractions<T>(padded * depth + 70), expected = packed;
        for (long i = 0; i < padded; ++i) {
          for (long p = 0; p < depth; ++p) {
            // Slivers follow one another, each with width elements per step. With width 4 and
            // depth 8, lane 9 at step 2 is at 2 * 4 * 8 + 2 * 4 + 1 = 73. Lanes past the extent
            // stay zero, since a cut sliver is padded.
            T& element = expected[i / width * width * depth + p * width + i % width] = T();
            if (i < extent) element = depth_is_rows ? src[p + i * ld] : src[i + p * ld];
            if (i < extent && conjugates) element = conjugated(element);
          }
        }
        pack(get_kernel<T>().get(), src, ld, packed.data(), rows, cols);
        EXPECT_TRUE(has_bits(packed, expected));
      }
    }
  }
}

// A packed operand, then the 128 bytes that a micro-kernel may read and must ignore, then a guard.
template <class T>
class sliver {
 public:
  sliver(long width, int k) : width_(width) {
    // The depth may be negative, which leaves just the NaN tail.
    std::vector<T> values = random_fractions<T>(width * std::max(k, 0));
    values.resize(values.size() + 128 / sizeof(T), not_a_number<T>());
    memory_ = guarded_memory(values.size() * sizeof(T));
    std::copy(values.begin(), values.end(), data());
  }

  T* data() const { return static_cast<T*>(memory_.get()); }
  T operator()(long i, long p) const { return data()[p * width_ + i]; }

 private:
  long width_;
  std::shared_ptr<void> memory_;
};

// The Cortex-A57 sum of a(p) b(p): a fused chain from zero, or four of them for complex elements.
template <class T, class A, class B>
T bare_sum(int k, A a, B b) {
  // The parts with a minus sign are gathered in ii and subtracted only at the end. Subtracting
  // inside the loop would round differently. For real types only rr is used.
  real_of<T> rr = 0, ii = 0, ir = 0, ri = 0;
  for (int p = 0; p < k; ++p) {
    rr = std::fma(std::real(a(p)), std::real(b(p)), rr);
    ii = std::fma(std::imag(a(p)), std::imag(b(p)), ii);
    ir = std::fma(std::imag(a(p)), std::real(b(p)), ir);
    ri = std::fma(std::real(a(p)), std::imag(b(p)), ri);
  }
  if constexpr (is_complex<T>)
    return {rr - ii, ir + ri};
  else
    return rr;
}

// Applies alpha once to the finished sum. Real types fuse it with C, complex ones round the scaled
// sum before adding. Overwriting must not be treated as adding to zero: with alpha = -1 and an
// empty sum, alpha * sum is -0, but adding +0 to it gives +0, and the bits differ.
template <class T>
T a57_result(T alpha, T sum, T c, bool overwrite) {
  if constexpr (is_complex<T>) {
    const T scaled(alpha.real() * sum.real() - alpha.imag() * sum.imag(),
                   alpha.real() * sum.imag() + alpha.imag() * sum.real());
    return overwrite ? scaled : c + scaled;
  } else {
    return overwrite ? alpha * sum : std::fma(alpha, sum, c);
  }
}

// Holds multiply(k, A, B, C, ldc, overwrite) to element(k, a, b, c, overwrite), where a(p) and b(p)
// are the factors of one element of the tile.
template <class T, class Multiply, class Element>
void expect_tiles(bool transposed, Multiply multiply, Element element) {
  const auto [MR, NR] = tile<T>();
  // The tile starts one column into C, and the columns are longer than the tile. Everything around
  // it must keep its bits.
  const long ldc = 11;
  // Depths of zero and below are valid and mean an empty sum.
  for (const int k : {-5, 0, 1, 2, 3, 4, 5, 7, 8, 14, get_kernel<T>()->KC}) {
    for (const bool overwrite : {false, true}) {
      SCOPED_TRACE(words("k", k, "overwrite", overwrite));
      const sliver<T> A(MR, k), B(NR, k);
      std::vector<T> C = random_fractions<T>(10 * ldc), expected = C;
      for (long j = 0; j < NR; ++j) {
        for (long i = 0; i < MR; ++i) {
          const long at = ldc + (transposed ? j + i * ldc : i + j * ldc);
          const auto a = [&](int p) { return A(i, p); };
          const auto b = [&](int p) { return B(j, p); };
          // The expected value is taken from C before the next line spoils it. When overwriting, C
          // then holds NaN, so a kernel that reads it gives itself away.
          expected[at] = element(k, a, b, overwrite ? T() : C[at], overwrite);
          if (overwrite) C[at] = not_a_number<T>();
        }
      }
      multiply(k, A.data(), B.data(), &C[ldc], ldc, overwrite);
      EXPECT_TRUE(has_bits(C, expected));
    }
  }
}

TYPED_TEST(Kernels, MicroKernelRoundsLikeTheWrittenOutChain) {
  using T = TypeParam;
  for (const T alpha : {T(1), T(-1), as<T>({0, 1}), random_fractions<T>(1)[0]}) {
    SCOPED_TRACE(words("alpha", alpha));
    expect_tiles<T>(
        false, [&](auto... rest) { get_kernel<T>()->micro_kernel(&alpha, rest...); },
        [&](int k, auto a, auto b, T c, bool overwrite) {
          if (on_a57_kernels()) return a57_result(alpha, bare_sum<T>(k, a, b), c, overwrite);
          // Alpha is multiplied into a(p) and rounded first. Grouping it with b(p) instead can
          // change the last bit.
          for (int p = 0; p < k; ++p) c = fused(product(alpha, a(p)), b(p), c);
          return c;
        });
  }
}

TYPED_TEST(Kernels, TransposedMicroKernelRoundsLikeTheWrittenOutChain) {
  using T = TypeParam;
  expect_tiles<T>(
      true, [](auto... arguments) { get_kernel<T>()->micro_kernel_transposed(arguments...); },
      [](int k, auto a, auto b, T c, bool) {
        // Only float has its own Cortex-A57 version, which sums from zero and then adds C. The
        // other types run one chain that starts from C. When overwriting, c arrives as zero, so
        // the flag is not needed.
        if (on_a57_kernels() && std::is_same_v<T, float>) return c + bare_sum<T>(k, a, b);
        for (int p = 0; p < k; ++p) c = fused(b(p), a(p), c);
        return c;
      });
}

TYPED_TEST(Kernels, AxpyAndScalRoundEveryElementAlikeAtEveryLength) {
  using T = TypeParam;
  const auto& kernel = *get_kernel<T>();
  // The second alpha is i for complex types and 1 for real ones, whose value would otherwise be
  // zero. Zero has a test of its own.
  for (const T alpha : {random_fractions<T>(1)[0], as<T>({!is_complex<T>, 1})}) {
    for (long n = -1; n <= 70; ++n) {
      SCOPED_TRACE(words(alpha, n));
      const std::vector<T> x = random_fractions<T>(std::max(n, 0L));
      // One element before the vector and nine after it are there to catch stray writes. At n = -1
      // nothing may change at all.
      std::vector<T> y = random_fractions<T>(n + 10), expected = y;

      for (long i = 0; i < n; ++i) expected[1 + i] = fused(alpha, x[i], y[1 + i]);
      kernel.axpy(n, &alpha, x.data(), &y[1]);
      ASSERT_TRUE(has_bits(y, expected));

      // After the assertion above, y and expected agree, so the scal result can be computed from
      // y.
      for (long i = 0; i < n; ++i) expected[1 + i] = product(alpha, y[1 + i]);
      kernel.scal(n, &alpha, &y[1]);
      ASSERT_TRUE(has_bits(y, expected));
    }
  }
}

TYPED_TEST(Kernels, ZeroAlphaClearsInScalButIsNoShortcutInAxpy) {
  using T = TypeParam;
  const auto& kernel = *get_kernel<T>();
  constexpr long n = 39;
  const auto all_nan = [](const std::vector<T>& v) {
    return std::all_of(v.begin(), v.end(), [](T x) { return std::isnan(std::real(x)); });
  };
  const std::vector<T> infinite(n, std::numeric_limits<real_of<T>>::infinity());
  // Both signs of zero must behave alike.
  for (const T zero : {T(), -T()}) {
    std::vector<T> y(n, T(1));
    // Zero times infinity must reach y as NaN, so axpy may not return early. The scal call with a
    // negative length must then leave these NaNs in place.
    kernel.axpy(n, &zero, infinite.data(), y.data());
    kernel.scal(-1, &zero, y.data());
    EXPECT_TRUE(all_nan(y));

    // Scaling by zero has to store positive zeros even over NaN and even when alpha is -0. A
    // length of n - 1 leaves the last element as it was.
    std::vector<T> cleared(n);
    cleared.back() = y.back();
    kernel.scal(n - 1, &zero, y.data());
    EXPECT_TRUE(has_bits(y, cleared));
  }

  // A NaN alpha must spread to every element and not be taken for zero.
  const T nan = not_a_number<T>();
  std::vector<T> x(n, T(1));
  kernel.scal(n, &nan, x.data());
  EXPECT_TRUE(all_nan(x));
}

}  // namespace
}  // namespace zupra::test
