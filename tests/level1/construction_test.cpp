// The construction of rotations.

#include <array>

#include "cases.h"

namespace zupra::test {
namespace {

template <class T>
const auto rotg = pick<T>(srotg, drotg, crotg, zrotg);
// The last two slots are null because the modified rotation is instantiated for real types only,
// which is all the Rotmg suite runs.
template <class R>
const auto rotmg = pick<R>(srotmg, drotmg, nullptr, nullptr);

// real_of gives a complex type the epsilon of its parts. The bound is absolute, so tests on
// numbers of extreme size divide by a length before they compare.
template <class T>
constexpr double tolerance = 8 * std::numeric_limits<real_of<T>>::epsilon();

template <class T>
class Rotg : public testing::Test {};
// The empty third argument is the optional name generator, so googletest falls back to its default
// names for the types.
TYPED_TEST_SUITE(Rotg, all_types, );

template <class R>
class Rotmg : public testing::Test {};
TYPED_TEST_SUITE(Rotmg, real_types, );

TYPED_TEST(Rotg, ZeroesTheSecondNumberAtEveryScale) {
  using T = TypeParam;
  using R = real_of<T>;
  using wide = std::complex<long double>;
  // For float this is 128 - 20 = 108. The square of 2^108 overflows float and that of 2^-108
  // underflows to zero, so a plain sum of squares would fail here.
  const int extreme = std::numeric_limits<R>::max_exponent - 20;
  for (const int a_exponent : {-extreme, -9, 0, extreme}) {
    for (const int b_exponent : {-extreme, 0, 1, extreme}) {
      for (const T fraction : random_fractions<T>(4)) {
        const T a = fraction * std::ldexp(R(1), a_exponent);
        const T b = random_fractions<T>(1)[0] * std::ldexp(R(1), b_exponent);
        SCOPED_TRACE(words(a, b));
        // rotg overwrites a with r and b with z, so it works on copies and the checks below keep
        // the original pair.
        T r = a, z = b, s;
        R c;
        call(rotg<T>, &r, &z, &c, &s);
        // long double has at least the range and precision of the type under test, so the checks
        // add little rounding of their own.
        const wide A = a, B = b, C = c, S = s, length = r;
        EXPECT_LE(std::abs(std::norm(C) + std::norm(S) - 1), tolerance<T>);
        EXPECT_LE(std::abs((C * A + S * B - length) / length), tolerance<T>);
        // The second row of the rotation must cancel. The error is divided by the length and not
        // by b, which may be tiny beside a.
        EXPECT_LE(std::abs((C * B - std::conj(S) * A) / length), tolerance<T>);
      }
    }
  }
}

TYPED_TEST(Rotg, SignsAndSpecialCases) {
  using T = TypeParam;
  struct example {
    T a, b, r, z;
    real_of<T> c;
    T s;
  };
  std::vector<example> cases;
  if constexpr (is_complex<T>) {
    // In every complex row z equals b. Third row: the length is 5 and c = 3/5, and s = -0.8i turns
    // 4i into 3.2, so that c a + s b = 1.8 + 3.2 = 5.
    cases = {{{0, 0}, {1, 2}, {1, 2}, {1, 2}, 0, {1, 0}},
             {{0, 2}, {0, 0}, {0, 2}, {0, 0}, 1, {0, 0}},
             {{3, 0}, {0, 4}, {5, 0}, {0, 4}, 0.6, {0, -0.8}},
             {{0, -3}, {4, 0}, {0, -5}, {4, 0}, 0.6, {0, -0.8}}};
  } else {
    const T root = std::sqrt(T(2));
    // In the real rows z encodes the rotation: s if |a| > |b|, else 1/c, or 1 if c is zero. So (3,
    // 4) gives 1/0.6 = 5/3 and (4, -3) gives -0.6. r takes the sign of the larger number, and in
    // the tie (1, -1) that of b.
    cases = {{0, 0, 0, 0, 1, 0},
             {0, 5, 5, 1, 0, 1},
             {-5, 0, -5, 0, 1, 0},
             {3, 4, 5, 5 / T(3), 0.6, 0.8},
             {3, -4, -5, -5 / T(3), -0.6, 0.8},
             {4, -3, 5, -0.6, 0.8, -0.6},
             {-4, 3, -5, -0.6, 0.8, -0.6},
             {1, -1, -root, -root, -1 / root, 1 / root}};
  }
  for (const example& e : cases) {
    // No row expects c or s to be 7, so an output that is never written shows up as an error.
    example got{e.a, e.b, e.a, e.b, 7, 7};
    call(rotg<T>, &got.r, &got.z, &got.c, &got.s);
    // c is real even for complex types. Its error is converted to T so that all four fit in one
    // list.
    for (const T error : {got.r - e.r, got.z - e.z, T(got.c - e.c), got.s - e.s})
      EXPECT_LE(std::abs(error), tolerance<T>) << words(e.a, e.b);
  }
}

TYPED_TEST(Rotmg, WritesOnlyWhatTheFlagDoesNotImply) {
  using R = TypeParam;
  // The value _ marks elements of param that must stay unwritten. A rescaling multiplies or
  // divides a weight by G = 2^24, and x1 and a row of H by its root g = 2^12.
  const R _ = 77, g = 4096, G = g * g, inf = infinity<R>;
  // param holds the flag, then h11, h21, h12, h22. For (5, 5, 2, 1), h21 = -1/2 and h12 = 5/10, so
  // u = 1 + 1/4, both weights become 5 / 1.25 = 4 and x1 becomes 2 * 1.25 = 2.5.
  const struct {
    std::array<R, 4> d1_d2_x1_y1;
    std::array<R, 3> d1_d2_x1;
    std::array<R, 5> param;
  } cases[] = {
      {{-1, 1, 2, 0}, {0, 0, 0}, {-1, 0, 0, 0, 0}},
      {{1, -1, 1, 2}, {0, 0, 0}, {-1, 0, 0, 0, 0}},
      {{3, 4, 5, 0}, {3, 4, 5}, {-2, _, _, _, _}},
      {{3, 0, 5, 6}, {3, 0, 5}, {-2, _, _, _, _}},
      {{5, 5, 2, 1}, {4, 4, 2.5}, {0, _, -0.5, 0.5, _}},
      {{3, -3, 2, 1}, {4, -4, 1.5}, {0, _, -0.5, -0.5, _}},
      {{5, 20, 1, 1}, {16, 4, 1.25}, {1, 0.25, _, _, 1}},
      {{0, 3, 1, 2}, {3, 0, 2}, {1, 0, _, _, 0.5}},
      // Both bounds of the rescaling are inclusive.
      {{2 / G, 2 / G, 1, 1}, {1, 1, 2 / g}, {-1, 1 / g, -1 / g, 1 / g, 1 / g}},
      {{2 * G, 2 * G, 1, 1}, {1, 1, 2 * g}, {-1, g, -g, g, g}},
      {{5 / G / G, 5 / G / G, 2, 1},
       {4 / G, 4 / G, R(2.5) / g},
       {-1, 1 / g, R(-0.5) / g, R(0.5) / g, 1 / g}},
      {{inf, 1, 1, 1}, {inf, 1, 1}, {0, _, -1, 0, _}},
      {{1, inf, 1, 1}, {inf, 1, 1}, {1, 0, _, _, 1}},
  };
  for (const auto& c : cases) {
    auto [d1, d2, x1, y1] = c.d1_d2_x1_y1;
    SCOPED_TRACE(words(d1, d2, x1, y1));
    std::array<R, 5> param{_, _, _, _, _};
    call(rotmg<R>, &d1, &d2, &x1, y1, param.data());
    // Every expected value is exact in binary, so plain equality needs no tolerance.
    EXPECT_EQ((std::array{d1, d2, x1}), c.d1_d2_x1);
    EXPECT_EQ(param, c.param);
  }
}

// In double, the lower bound is the decimal 5.9604645e-8, a little above 2^-24.
TEST(Drotmg, RescalesUpToTheDecimalBound) {
  const double bound = 5.9604645e-8;
  // Equal products choose flag 1. Doubling and halving are exact, so the new weights land right on
  // the bound, where rescaling turns the flag into -1, or one step above it, where flag 1 stays.
  for (const auto& [weight, flag] : {std::pair(bound, -1), {std::nextafter(bound, 1.0), 1}}) {
    double d1 = 2 * weight, d2 = 2 * weight, x1 = 1, param[5];  // both weights are halved
    call(drotmg, &d1, &d2, &x1, 1, param);
    EXPECT_EQ(param[0], flag);
  }
}

// The definition: H (x, y) = (x1, 0), and H^T diag(new weights) H = diag(old weights).
TYPED_TEST(Rotmg, ZeroesTheSecondNumberThroughManyRescalings) {
  using R = TypeParam;
  // A weight near 2^80 must be divided by 2^24 three times to come below 2^24, so the rescaling
  // has to repeat.
  const int exponents[] = {-80, -55, -30, 0, 30, 55, 80};
  for (const int e1 : exponents) {
    for (const int e2 : exponents) {
      for (const R slope : {0.5, -3.0}) {
        // Of like weighted size, so that neither number is negligible.
        const R w1 = std::ldexp(R(1.3), e1), w2 = std::ldexp(R(0.9), e2);
        // This makes w1 x^2 = 1 and w2 y^2 = slope^2, so the first number outweighs the second for
        // 0.5 and the second the first for -3.
        const R x = 1 / std::sqrt(w1), y = slope / std::sqrt(w2);
        SCOPED_TRACE(words(e1, e2, slope));
        R d1 = w1, d2 = w2, x1 = x, param[5];
        call(rotmg<R>, &d1, &d2, &x1, y, param);
        for (const R d : {d1, d2}) EXPECT_TRUE(d > 0x1p-24 && d < 0x1p24) << d;

        // The columns are (x, y), (x, 0) and (0, y). The first must become (x1, 0), and the other
        // two show whether H keeps the weighted inner products.
        R top[] = {x, x, 0}, bottom[] = {y, 0, y};
        call(rotm<R>, 3, top, 1, bottom, 1, param);
        EXPECT_NEAR(top[0] / x1, 1, tolerance<R>);
        EXPECT_NEAR(bottom[0] * std::sqrt(d2), 0, tolerance<R>);
        // The inner product of two transformed columns under the new weights. It must equal the
        // old one: 1 for (x, 0), slope^2 for (0, y), and 0 between them.
        const auto inner = [&](int i, int j) {
          return d1 * top[i] * top[j] + d2 * bottom[i] * bottom[j];
        };
        EXPECT_NEAR(inner(1, 1), 1, tolerance<R>);
        EXPECT_NEAR(inner(2, 2) / (slope * slope), 1, tolerance<R>);
        EXPECT_NEAR(inner(1, 2), 0, tolerance<R>);
      }
    }
  }
}

// Each of these could keep a rescaling loop going for ever.
TYPED_TEST(Rotmg, EndsForEveryInput) {
  using R = TypeParam;
  using limits = std::numeric_limits<R>;
  const R inf = infinity<R>, tiny = limits::denorm_min();
  const R values[] = {0, 1, -1, tiny, -tiny, R(1e-30), limits::max(), inf, -inf, not_a_number<R>};
  for (const R w1 : values) {
    for (const R w2 : values) {
      for (const R x : values) {
        for (const R y : values) {
          // The flag starts at 7, outside the range checked below, so a call that leaves it unset
          // fails.
          R d1 = w1, d2 = w2, x1 = x, param[5] = {7};
          call(rotmg<R>, &d1, &d2, &x1, y, param);
          ASSERT_TRUE(param[0] >= -2 && param[0] <= 1) << words(w1, w2, x, y);
        }
      }
    }
  }
}

}  // namespace
}  // namespace zupra::test
