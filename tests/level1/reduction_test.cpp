// The routines that return a number.

#include <numeric>

#include "cases.h"
#include "support/order.h"

namespace zupra::test {
namespace {

template <class T>
class Reduction : public testing::Test {};
TYPED_TEST_SUITE(Reduction, all_types, );

TYPED_TEST(Reduction, DotProductsMatchTheModel) {
  using T = TypeParam;
  for_each_shape([](long n, long incx, long incy) {
    // The model computes x^T y as a matrix of one element. Results are compared exactly, with no
    // tolerance.
    const matrix x = random<T>(n), y = random<T>(n), product = op('T', x) * y;
    const operand<T> X(x, incx), Y(y, incy);
    EXPECT_EQ(dot(false, n, X.data(), incx, Y.data(), incy), as<T>(product(0)));
    EXPECT_EQ(dot(true, n, X.data(), incx, Y.data(), incy), as<T>((op('C', x) * y)(0)));
    if constexpr (std::is_same_v<T, float>) {
      EXPECT_EQ(call(dsdot, n, X, incx, Y, incy), product(0).re);
      // sdsdot adds its second argument, here 5, to the sum.
      EXPECT_EQ(call(sdsdot, n, 5, X, incx, Y, incy), product(0).re + 5);
    }
    // With an increment of 0 each vector repeats one element, so the sum is n products of 2 and 3,
    // or 6 n.
    const T two = 2, three = 3;
    EXPECT_EQ(dot(false, n, &two, 0, &three, 0), T(6 * n));
  });
}

TYPED_TEST(Reduction, MagnitudesMatchTheModel) {
  using T = TypeParam;
  using R = real_of<T>;
  for (const long n : lengths) {
    for (const long incx : {1, 3}) {
      SCOPED_TRACE(words(n, incx));
      const matrix x = random<T>(n);  // full of ties
      std::vector<long> size(n);
      // Size means |re| + |im| and not the modulus, as the BLAS define it for these searches and
      // sums.
      for (long i = 0; i < n; ++i) size[i] = std::abs(x(i).re) + std::abs(x(i).im);
      const auto first = size.begin(), last = size.end();
      const operand<T> X(x, incx);
      // max_element and min_element return the first of equal elements, so a tie must go to the
      // lowest index. Indices count from zero.
      EXPECT_EQ(call(amax<T>, n, X, incx), std::max_element(first, last) - first);
      EXPECT_EQ(call(amin<T>, n, X, incx), std::min_element(first, last) - first);
      EXPECT_EQ(call(asum<T>, n, X, incx), std::accumulate(first, last, 0L));
      const double norm = std::sqrt((op('C', x) * x)(0).re);
      EXPECT_NEAR(call(nrm2<T>, n, X, incx), norm, n * norm * std::numeric_limits<R>::epsilon());
    }
  }
}

TYPED_TEST(Reduction, MagnitudesNeedAPositiveIncrement) {
  using T = TypeParam;
  // Reading through this pointer would crash, so the calls must return before they touch the
  // vector.
  const T* const unread = nullptr;
  for (const long n : {3, 20}) {
    for (const long incx : {0, -1}) {
      for (const auto search : {amax<T>, amin<T>}) EXPECT_EQ(call(search, n, unread, incx), 0);
      for (const auto norm : {asum<T>, nrm2<T>}) EXPECT_EQ(call(norm, n, unread, incx), 0);
    }
  }
}

// Wherever the winner and a run of NaNs lie, and whichever of them opens a slice.
TYPED_TEST(Reduction, NaNsHideNothingFromASearchUnlessOneComesFirst) {
  using T = TypeParam;
  const long n = 26, incx = 2;
  // The other elements are 2, so -3 wins the search for the largest size and -1 that for the
  // smallest. The negative signs show that sizes are compared and not values.
  for (const auto& [search, winner] : {std::pair(amax<T>, T(-3)), std::pair(amin<T>, T(-1))}) {
    for (long at = 1; at < n; ++at) {
      // NaNs fill the places from first_nan up to the winner. With first_nan equal to at there are
      // none before it.
      for (const long first_nan : {0L, 1L, (at + 1) / 2, at}) {
        std::vector<T> x(n * incx, 2);
        for (long i = first_nan; i < at; ++i) x[i * incx] = not_a_number<T>;
        x[(n - 1) * incx] = not_a_number<T>;
        // Written after the NaN at the end, because the winner may take that last place itself.
        x[at * incx] = winner;
        // A NaN in the first place is itself the result. In any later place it must be passed
        // over.
        EXPECT_EQ(call(search, n, x.data(), incx), first_nan == 0 ? 0 : at) << words(at, first_nan);
      }
    }
  }
}

template <class R>
R scaled_norm(const std::vector<R>& parts) {
  // The norm is scale * sqrt(ssq), with scale the largest size so far, so no square overflows. For
  // 3 and 4, ssq goes from 1 to 0.75^2 + 1 = 1.5625, and 4 * 1.25 = 5. The first part must not be
  // zero, or the ratio would be 0 / 0.
  R scale = 0, ssq = 1;
  for (const R part : parts) {
    const R a = std::abs(part), r = std::min(a, scale) / std::max(a, scale);
    // The test compares exactly, so the places where these products round are part of what it
    // expects.
    ssq = a > scale ? std::fma(r * r, ssq, R(1)) : std::fma(r, r, ssq);
    scale = std::max(a, scale);
  }
  return scale * std::sqrt(ssq);
}

TYPED_TEST(Reduction, SumsRunThroughEachSliceAndThenOverTheSlices) {
  using T = TypeParam;
  using R = real_of<T>;
  for (const int contexts : {1, 3, 8}) {
    const scoped_contexts running(contexts);
    for (const long n : {8, 9, 20, 70, 300}) {
      SCOPED_TRACE(words(contexts, n));
      const std::vector<T> x = random_fractions<T>(n), y = random_fractions<T>(n);
      T plain{}, conjugated{};
      R magnitudes = 0;
      std::vector<R> norms;
      long i = 0;
      // Up to eight elements form a single slice, whatever the number of contexts.
      for (const long length : slice_lengths(n, n > 8 ? tile<T>().MR : n, contexts)) {
        T p{}, c{};
        R m = 0;
        std::vector<R> parts;
        for (const long end = i + length; i < end; ++i) {
          // y runs backwards here because the plain product is called with an increment of -1 for
          // y, and the conjugated one with 1.
          p = fused(x[i], y[n - 1 - i], p);
          c = fused(conjugate(x[i]), y[i], c);
          m += std::abs(REAL(x[i])) + std::abs(IMAG(x[i]));
          parts.insert(parts.end(), {REAL(x[i]), IMAG(x[i])});
        }
        // Floating-point sums depend on their grouping, so each slice is summed from zero and the
        // slices are added in order.
        plain += p;
        conjugated += c;
        magnitudes += m;
        norms.push_back(scaled_norm(parts));
      }
      EXPECT_EQ(dot(false, n, x.data(), 1, y.data(), -1), plain);
      EXPECT_EQ(dot(true, n, x.data(), 1, y.data(), 1), conjugated);
      EXPECT_EQ(call(asum<T>, n, x.data(), 1), magnitudes);
      EXPECT_EQ(call(nrm2<T>, n, x.data(), 1), scaled_norm(norms));
    }
  }
}

TEST(MixedDot, SumsInDoubleButSdsdotRoundsEachSlice) {
  const std::vector<float> ones(9, 1);
  const float big = 0x1p30;
  const std::vector<float> within{big, 1, -big, 0, 0, 0, 0, 0, 2};
  // The big numbers cancel only across the slices. sdsdot rounds 2^30 + 1 to the float 2^30, which
  // also absorbs the 4 added before the last slice, so 0 is left.
  const std::vector<float> across{big, 1, 0, 0, 0, 0, 0, 0, -big};
  EXPECT_EQ(call(dsdot, 9, within.data(), 1, ones.data(), 1), 3);
  EXPECT_EQ(call(dsdot, 9, across.data(), 1, ones.data(), 1), 1);
  EXPECT_EQ(call(sdsdot, 9, 4, within.data(), 1, ones.data(), 1), 7);
  EXPECT_EQ(call(sdsdot, 9, 4, across.data(), 1, ones.data(), 1), 0);
  // Eight elements are one slice, and -2^30 is added before any rounding to float, so the 1
  // survives.
  EXPECT_EQ(call(sdsdot, 8, -big, across.data(), 1, ones.data(), 1), 1);
  EXPECT_EQ(call(sdsdot, -1, 4, across.data(), 1, ones.data(), 1), 4);

  // The square needs 41 bits and a float holds 24, so this fails unless the product itself is
  // formed in double.
  const float x = 1 + 0x1p-20f;
  EXPECT_EQ(call(dsdot, 1, &x, 1, &x, 1), 1 + 0x1p-19 + 0x1p-40);
}

TYPED_TEST(Reduction, NormsReachTheEndsOfTheExponentRange) {
  using T = TypeParam;
  using R = real_of<T>;
  using limits = std::numeric_limits<R>;
  const R inf = infinity<T>, nan = not_a_number<T>;
  // For float, huge is 2^125, so 5 * huge is still below 2^128 although the squares overflow.
  // Multiples of tiny such as 3, 4 and 5 are exact.
  const R huge = std::ldexp(R(1), limits::max_exponent - 3), tiny = limits::denorm_min();
  // Two infinities give NaN, as in scaled_norm, where their ratio is inf / inf.
  const struct {
    R first, last, norm;
  } cases[] = {
      {0, -0.0, 0},
      {3 * huge, -4 * huge, 5 * huge},
      {-4 * tiny, 3 * tiny, 5 * tiny},
      {tiny, limits::max(), limits::max()},
      {limits::max(), limits::max(), inf},
      {1, -inf, inf},
      {inf, inf, nan},
      {nan, 1, nan},
      {inf, nan, nan},
  };
  for (const long n : {2, 30}) {
    for (const auto& c : cases) {
      std::vector<T> x(n);
      x[0] = c.first;
      // This is the very last real number in storage: for a complex type, the imaginary part of
      // the last element.
      reinterpret_cast<R*>(x.data() + n)[-1] = c.last;
      const R norm = call(nrm2<T>, n, x.data(), 1);
      EXPECT_TRUE(std::isnan(c.norm) ? std::isnan(norm) : norm == c.norm)
          << words(n, c.first, c.last, norm);
    }
  }
}

TEST(Cabs1, AddsTheSizesOfTheParts) {
  EXPECT_EQ(call(scabs1, cfloat(-3, 4)), 7);
  // 3 + 4 = 7, where the modulus would be 5.
  EXPECT_EQ(call(dcabs1, cdouble(3, -4)), 7);
}

}  // namespace
}  // namespace zupra::test
