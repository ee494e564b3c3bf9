// The level-2 vector primitives on their own, for the cases that no routine hands them. They need
// the kernel object, which the shared library keeps to itself.

#include "level2/primitives.h"

#include <limits>
#include <vector>

#include "support/harness.h"
#include "support/order.h"

namespace zupra::test {
namespace {

using namespace parallel::blas;

template <class T>
class Primitives : public testing::Test {};
TYPED_TEST_SUITE(Primitives, all_types, );

constexpr long n = 11;

// A negative step starts at the far end, so that no offset is below zero: with n = 11 and inc =
// -2, i = 0 gives 20 and i = 10 gives 0.
long offset(long i, long inc) { return inc < 0 ? (i + 1 - n) * inc : i * inc; }

TYPED_TEST(Primitives, PairTheRightElementsInTheRightOrder) {
  using T = TypeParam;
  const T alpha = random_fractions<T>(1)[0];
  // The largest step is 3, so the last offset is 30 and 3 * n elements suffice.
  const std::vector<T> x = random_fractions<T>(n), v = random_fractions<T>(3 * n);
  for (const long inc : {1, -1, 3, -2, 0}) {
    SCOPED_TRACE(inc);
    // A copy of `output` after `action`.
    const auto after = [](std::vector<T> output, auto action) {
      action(output.data());
      return output;
    };
    // The expected outputs start as copies of what the primitives are given to update.
    std::vector<T> sums(4), gathered = x, scattered = v, to_x = x, to_v = v, to_v_reversed = v;
    for (long i = 0; i < n; ++i) {
      const long k = offset(i, inc);
      const T forwards = x[i], backwards = x[n - 1 - i];
      const T factors[] = {forwards, conjugate(forwards), backwards, conjugate(backwards)};
      // The sums grow in the order of i, because the results are compared bit by bit and another
      // order could round differently.
      for (int s = 0; s < 4; ++s) sums[s] = fused(factors[s], v[k], sums[s]);
      gathered[i] = v[k];
      // With inc 0 each i lands on element 0, so scattering leaves the last x there, while the
      // updates below add up all eleven.
      scattered[k] = x[i];
      to_x[i] = fused(alpha, v[k], x[i]);
      to_v[k] = fused(alpha, forwards, to_v[k]);
      to_v_reversed[k] = fused(alpha, backwards, to_v_reversed[k]);
    }

    const T *const X = x.data(), *const V = v.data();
    EXPECT_TRUE(has_bits({dot_unit_x(n, X, V, inc), dotc_unit_x(n, X, V, inc),
                          dot_reversed_x(n, X, V, inc), dotc_reversed_x(n, X, V, inc)},
                         sums));
    EXPECT_EQ(after(x, [&](T* y) { gather_strided(n, V, inc, y); }), gathered);
    EXPECT_EQ(after(v, [&](T* y) { scatter_strided(n, X, y, inc); }), scattered);
    EXPECT_EQ(after(x, [&](T* y) { axpy_unit_y(n, V, inc, y, alpha); }), to_x);
    EXPECT_EQ(after(v, [&](T* y) { axpy_unit_x(n, X, y, inc, alpha); }), to_v);
    EXPECT_EQ(after(v, [&](T* y) { axpy_reversed_x(n, X, y, inc, alpha); }), to_v_reversed);
  }
}

TYPED_TEST(Primitives, LeaveTheirOutputWithNothingToDo) {
  using T = TypeParam;
  // NaN in x would show in y if x were used, and negative zero in y shows a stray addition or
  // store of positive zero, which an ordinary comparison would miss.
  const std::vector<T> x(n, std::numeric_limits<real_of<T>>::quiet_NaN()), before(n, -T());
  std::vector<T> y = before;
  // A zero length, a negative length and a negative zero as alpha must each do nothing.
  for (const auto& [length, alpha] : {std::pair(0L, T(2)), {-1, T(2)}, {n, -T()}}) {
    axpy_unit_x(length, x.data(), y.data(), 1, alpha);
    axpy_unit_y(length, x.data(), -1, y.data(), alpha);
    axpy_reversed_x(length, x.data(), y.data(), -1, alpha);
  }
  gather_strided(-1, x.data(), 1, y.data());
  scatter_strided(-1, x.data(), y.data(), 1);
  // Steps of 0 and -1 must leave y alone although n is positive; storing zeros would lose the
  // sign.
  for (const long inc : {0, -1}) scale_vector(n, y.data(), inc, T());
  EXPECT_TRUE(has_bits(y, before));
}

}  // namespace
}  // namespace zupra::test
