// The routines that write vectors.

#include "cases.h"
#include "support/order.h"

namespace zupra::test {
namespace {

template <class T>
class Update : public testing::Test {};
TYPED_TEST_SUITE(Update, all_types, );

template <class R>
class RealUpdate : public testing::Test {};
TYPED_TEST_SUITE(RealUpdate, real_types, );

// Runs update(n, X, incx, Y, incy) on every shape, and expects x := a x + b y and y := c x + d y.
template <class T, class Update>
void expect_linear_map(number a, number b, number c, number d, Update update) {
  for_each_shape([&](long n, long incx, long incy) {
    const matrix x = random<T>(n), y = random<T>(n);
    const operand<T> X(x, incx), Y(y, incy);
    update(n, X.data(), incx, Y.data(), incy);
    // This matters even for routines that write only y: their callers pass 1 and 0 for a and b, so
    // x must come back unchanged.
    EXPECT_TRUE(X.holds(a * x + b * y));
    EXPECT_TRUE(Y.holds(c * x + d * y));
  });
}

TYPED_TEST(Update, ScaledSumsMatchTheModel) {
  using T = TypeParam;
  // A zero alpha must leave x out of the sum, and below, the beta values 0 and 1 join two general
  // ones, so each special case meets each alpha.
  for (const number alpha : {scalar<T>(2, -1), scalar<T>(0, 1), number(0)}) {
    expect_linear_map<T>(1, 0, alpha, 1,
                         [&](long n, auto... vectors) { call(axpy<T>, n, alpha, vectors...); });
    for (const number beta : {scalar<T>(-3, 2), scalar<T>(0, 1), number(0), number(1)})
      expect_linear_map<T>(1, 0, alpha, beta, [&](long n, T* x, long incx, T* y, long incy) {
        // beta stands between the two vectors in the argument list, so they can't be passed on as
        // one pack as for axpy.
        call(axpby<T>, n, alpha, x, incx, beta, y, incy);
      });
  }
}

TYPED_TEST(Update, CopySwapAndRotationMatchTheModel) {
  using T = TypeParam;
  expect_linear_map<T>(1, 0, 1, 0, [](auto... vectors) { call(copy<T>, vectors...); });
  expect_linear_map<T>(0, 1, 1, 0, [](auto... vectors) { call(swap<T>, vectors...); });
  // With c = 2 and s = 3 this is no true rotation, but the routine must apply whatever factors it
  // gets: x := 2 x + 3 y and y := -3 x + 2 y.
  expect_linear_map<T>(2, 3, -3, 2, [](auto... vectors) { call(rot<T>, vectors..., 2, 3); });
}

TYPED_TEST(Update, ScalingMatchesTheModelAndNeedsAPositiveIncrement) {
  using T = TypeParam;
  for (const long n : lengths) {
    for (const long incx : {1, 3, -1}) {
      SCOPED_TRACE(words(n, incx));
      const number alpha = scalar<T>(2, -1);
      const matrix x = random<T>(n);
      const operand<T> X(x, incx);
      call(scal<T>, n, alpha, X, incx);
      call(scal_by_real<T>, n, -3, X, incx);
      // An increment that is not positive makes scaling do nothing, so this call must not add
      // another factor of alpha.
      call(scal<T>, n, alpha, X, 0);
      // For the increment -1 all three calls do nothing and x keeps its values.
      EXPECT_TRUE(X.holds(incx > 0 ? -3 * alpha * x : x));
    }
  }
}

TYPED_TEST(RealUpdate, ModifiedRotationReadsOnlyWhatTheFlagDoesNotImply) {
  using R = TypeParam;
  // A NaN stands where the flag implies the element of H. Reading it would spoil the result.
  const R _ = not_a_number<R>;
  // param is the flag, then h11, h21, h12, h22, and the longs are the matrix to expect. -0.5 and
  // -3 act like -1, with all four elements read, -0.0 acts like 0, and a NaN flag acts like 1.
  const struct {
    R param[5];
    long h11, h21, h12, h22;
  } cases[] = {
      {{-2, _, _, _, _}, 1, 0, 0, 1},   {{-1, 2, 3, 4, 5}, 2, 3, 4, 5},
      {{-0.5, 2, 3, 4, 5}, 2, 3, 4, 5}, {{-3, 2, 3, 4, 5}, 2, 3, 4, 5},
      {{0, _, 3, 4, _}, 1, 3, 4, 1},    {{-0.0, _, 3, 4, _}, 1, 3, 4, 1},
      {{1, 2, _, _, 5}, 2, -1, 1, 5},   {{_, 2, _, _, 5}, 2, -1, 1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(words("flag", c.param[0]));
    // The helper takes the matrix by rows, while the struct keeps it by columns, hence the change
    // of order.
    expect_linear_map<R>(c.h11, c.h12, c.h21, c.h22,
                         [&](auto... vectors) { call(rotm<R>, vectors..., c.param); });
  }
}

TYPED_TEST(Update, ZeroFactorsAndWhatTheyLeaveUnread) {
  using T = TypeParam;
  // Twenty elements are enough because x is always read with an increment of 1 and n is at most
  // 20.
  const std::vector<T> nans(20, not_a_number<T>);
  const T* const unread = nans.data();
  for (const long n : {3, 20}) {
    for (const long inc : {1, 2}) {
      SCOPED_TRACE(words(n, inc));
      // The last element of a vector of `start`, after update(y).
      const auto after = [&](T start, auto update) {
        std::vector<T> y(n * inc, start);
        update(y.data());
        return y[(n - 1) * inc];
      };
      const T nan = not_a_number<T>, inf = infinity<T>;
      const std::vector<T> ones(n, 1);
      const T* const x = ones.data();
      EXPECT_EQ(after(5, [&](T* y) { call(axpy<T>, n, 0, unread, 1, y, inc); }), T(5));
      // With both factors zero y is set to zero, and not multiplied, since 0 * NaN would stay NaN.
      EXPECT_EQ(after(nan, [&](T* y) { call(axpby<T>, n, 0, unread, 1, 0, y, inc); }), T(0));
      EXPECT_EQ(after(5, [&](T* y) { call(axpby<T>, n, 0, unread, 1, 2, y, inc); }), T(10));
      EXPECT_EQ(after(nan, [&](T* y) { call(scal<T>, n, 0, y, inc); }), T(0));
      EXPECT_EQ(after(inf, [&](T* y) { call(scal_by_real<T>, n, 0, y, inc); }), T(0));

      // These factors are not skipped. A NaN alpha spreads into y, and a zero beta clears y only
      // if alpha is zero too: with alpha 2, the product 0 * inf is formed and gives NaN.
      const T spoilt[] = {after(5, [&](T* y) { call(axpy<T>, n, nan, x, 1, y, inc); }),
                          after(inf, [&](T* y) { call(axpby<T>, n, 2, x, 1, 0, y, inc); })};
      for (const T y : spoilt) EXPECT_TRUE(std::isnan(REAL(y)));
      // The real factor acts as the complex number 2 + 0i, so the imaginary part includes 0 * inf
      // and becomes NaN. A real type has no such product.
      const T scaled = after(inf, [&](T* y) { call(scal_by_real<T>, n, 2, y, inc); });
      EXPECT_EQ(std::isnan(IMAG(scaled)), is_complex<T>);
    }
  }
}

TYPED_TEST(Update, AZeroIncrementRepeatsOneElement) {
  using T = TypeParam;
  // Well above eight elements, so tasks would start if both increments were nonzero.
  const long n = 41;
  const matrix x = random<T>(n);
  number sum;
  matrix sevens(n, 1), shifted(n, 1);
  for (long i = 0; i < n; ++i) {
    sum = sum + x(i);
    sevens(i) = 7;
    // The expected vector after swapping with the single y: its 7 enters first, and each element
    // moves on by one place.
    shifted(i) = i > 0 ? x(i - 1) : 7;
  }

  T y = 7;
  const operand<T> X(x, -2), Filled(x, 1);
  call(axpy<T>, n, 2, &y, 0, Filled, 1);
  EXPECT_TRUE(Filled.holds(x + 2 * sevens));
  call(copy<T>, n, &y, 0, Filled, 1);
  EXPECT_TRUE(Filled.holds(sevens));

  // Written, it is updated n times in order, and by no task.
  const watch tasks(resource::task);
  // Each step gives y to x_i and takes the old x_i, so the order of the steps decides the result,
  // and y ends with the last element.
  call(swap<T>, n, &y, 0, X, -2);
  EXPECT_TRUE(X.holds(shifted));
  EXPECT_EQ(y, as<T>(x(n - 1)));
  // The increment 2 walks X, which is stored for -2, from its other end. This undoes the first
  // swap step by step, and y is 7 again.
  call(swap<T>, n, X, 2, &y, 0);
  EXPECT_TRUE(X.holds(x));
  call(axpy<T>, n, 2, X, -2, &y, 0);
  call(axpby<T>, n, 3, X, -2, 1, &y, 0);
  // y collects 2 x_i and then 3 x_i for all i, on top of its 7.
  EXPECT_EQ(y, as<T>(7 + 5 * sum));
  call(copy<T>, n, X, -2, &y, 0);
  EXPECT_EQ(y, as<T>(x(n - 1)));

  T u = 2, v = 3;
  // With c = 0 and s = 1 each step maps (u, v) to (v, -u). Four steps change nothing, and 41 = 4 *
  // 10 + 1, so (2, 3) becomes (3, -2).
  call(rot<T>, n, &u, 0, &v, 0, 0, 1);  // 41 quarter turns
  EXPECT_EQ(std::pair(u, v), std::pair(T(3), T(-2)));
  if constexpr (!is_complex<T>) {
    // Flag 1 implies h12 = 1 and h21 = -1. With a zero diagonal that is the same quarter turn,
    // taking (3, -2) to (-2, -3).
    const T quarter_turn[] = {1, 0, 0, 0, 0};
    call(rotm<T>, n, &u, 0, &v, 0, quarter_turn);
    EXPECT_EQ(std::pair(u, v), std::pair(T(-2), T(-3)));
  }
  // The count starts after the two calls that only read y, so it covers just those that write it.
  EXPECT_EQ(tasks.requests(), 0);
}

// Runs update(n, X, inc, Y, inc) on fractions, and expects (x_i, y_i) := map(x_i, y_i) exactly.
template <class T, class Update, class Map>
void expect_rounding(const char* name, Update update, Map map) {
  const long n = 37;
  for (const long inc : {1, -1, 2}) {
    const long step = std::abs(inc);
    const std::vector<T> x = random_fractions<T>(n * step), y = random_fractions<T>(n * step);
    std::vector<T> X = x, Y = y;
    update(n, X.data(), inc, Y.data(), inc);
    // Both vectors share the increment, so x_i and y_i lie at the same position even when it is
    // negative, and storage order will do.
    for (long i = 0; i < n * step; i += step)
      EXPECT_EQ(std::pair(X[i], Y[i]), map(x[i], y[i])) << words(name, inc, i);
  }
}

TYPED_TEST(Update, ScaledSumsRoundAlikeAtEveryIncrement) {
  using T = TypeParam;
  const T alpha = random_fractions<T>(1)[0], beta = random_fractions<T>(1)[0];
  expect_rounding<T>(
      "axpy", [&](long n, auto... vectors) { call(axpy<T>, n, alpha, vectors...); },
      [&](T w, T z) { return std::pair(w, fused(alpha, w, z)); });
  // beta z is rounded on its own first, and only alpha w enters the sum fused.
  expect_rounding<T>(
      "axpby",
      [&](long n, T* x, long inc, T* y, long) { call(axpby<T>, n, alpha, x, inc, beta, y, inc); },
      [&](T w, T z) { return std::pair(w, fused(alpha, w, product(beta, z))); });
  // The absolute value is needed because scal leaves the vector alone if the increment is not
  // positive.
  expect_rounding<T>(
      "scal", [&](long n, T* x, long inc, T*, long) { call(scal<T>, n, alpha, x, std::abs(inc)); },
      [&](T w, T z) { return std::pair(product(alpha, w), z); });
}

TYPED_TEST(RealUpdate, RotationsFuseOneProduct) {
  using R = TypeParam;
  using std::fma;
  std::vector<R> h = random_fractions<R>(5);
  const R c = h[1], s = h[2];
  // In each row the product with z is rounded first and the one with w is fused. Exchanging them
  // could change the last bit.
  expect_rounding<R>(
      "rot", [&](auto... vectors) { call(rot<R>, vectors..., c, s); },
      [&](R w, R z) { return std::pair(fma(c, w, s * z), fma(-s, w, c * z)); });

  // h is captured by reference, so setting h[0] below changes the flag for the calls that follow.
  const auto apply = [&](auto... vectors) { call(rotm<R>, vectors..., h.data()); };
  h[0] = -1;
  expect_rounding<R>("flag -1", apply, [&](R w, R z) {
    return std::pair(fma(w, h[1], z * h[3]), fma(w, h[2], z * h[4]));
  });
  // The unit diagonal needs no product, so each element takes a single fused operation. Flag 1
  // does the same with its implied 1 and -1.
  h[0] = 0;
  expect_rounding<R>("flag 0", apply,
                     [&](R w, R z) { return std::pair(fma(z, h[3], w), fma(w, h[2], z)); });
  h[0] = 1;
  expect_rounding<R>("flag 1", apply,
                     [&](R w, R z) { return std::pair(fma(w, h[1], z), fma(z, h[4], -w)); });
}

}  // namespace
}  // namespace zupra::test
