/*
 * Compares the CBLAS vector routines with a model computed on matrix values. A typed test draws x
 * and y, stores them as operands with an increment, runs the routine on that storage, and then
 * compares the returned value or uses holds on the operands. Where pick lists four entries they
 * stand for float, double, complex float and complex double, with 0 for element types the call
 * does not cover.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "cblas/c_call.h"

namespace zupra::test {
namespace {

template <class T>
class CLevel1 : public testing::Test {};
TYPED_TEST_SUITE(CLevel1, all_types, );

TYPED_TEST(CLevel1, Magnitudes) {
  using T = TypeParam;
  matrix x = random<T>(n);
  std::vector<long> magnitudes;
  long squares = 0;
  for (long i = 0; i < n; ++i) {
    // The two planted elements settle both answers: for complex elements index 3 measures 1 + 1 =
    // 2 and the last 20 + 9 = 29, and the others have to fall between. This needs n > 4.
    x(i) = i == 3 ? scalar<T>(-1, 1) : i == n - 1 ? scalar<T>(-20, 9) : x(i) + 7;
    magnitudes.push_back(std::abs(x(i).re) + std::abs(x(i).im));
    squares += (x(i) * conj(x(i))).re;
  }
  const operand<T> X(x, incy);
  const auto reduce = [&](auto... functions) { return pick<T>(functions...)(n, X.data(), incy); };
  EXPECT_EQ(reduce(cblas_isamax, cblas_idamax, cblas_icamax, cblas_izamax), n - 1);
  EXPECT_EQ(reduce(cblas_isamin, cblas_idamin, cblas_icamin, cblas_izamin), 3);
  EXPECT_EQ(reduce(cblas_sasum, cblas_dasum, cblas_scasum, cblas_dzasum),
            std::accumulate(magnitudes.begin(), magnitudes.end(), 0L));
  EXPECT_NEAR(reduce(cblas_snrm2, cblas_dnrm2, cblas_scnrm2, cblas_dznrm2), std::sqrt(squares),
              n * std::sqrt(squares) * std::numeric_limits<real_of<T>>::epsilon());
  if constexpr (is_complex<T>) {
    EXPECT_EQ(c_call<T>(pick<T>(0, 0, cblas_scabs1, cblas_dcabs1), number(-3, 4)), 7);
  }
}

TYPED_TEST(CLevel1, DotProducts) {
  using T = TypeParam;
  const matrix x = random<T>(n), y = random<T>(n);
  const operand<T> X(x, incx), Y(y, incy);
  if constexpr (is_complex<T>) {
    const operand<T> result(random<T>(1), 1);
    c_call<T>(pick<T>(0, 0, cblas_cdotu_sub, cblas_zdotu_sub), n, X, incx, Y, incy, result);
    EXPECT_TRUE(result.holds(op('T', x) * y));
    c_call<T>(pick<T>(0, 0, cblas_cdotc_sub, cblas_zdotc_sub), n, X, incx, Y, incy, result);
    EXPECT_TRUE(result.holds(op('C', x) * y));
  } else {
    EXPECT_EQ(c_call<T>(pick<T>(cblas_sdot, cblas_ddot, 0, 0), n, X, incx, Y, incy),
              (op('T', x) * y)(0).re);
  }
}

TEST(CLevel1Wide, SumsInDouble) {
  // Increments 2 and -1 pair x[0] with y[1] and x[2] with y[0], giving 4097 * 4097 + 6. The first
  // product, 16785409, is odd and above 2^24, so a float sum would lose its last 1.
  const float x[] = {4097, 0, 2}, y[] = {3, 4097};
  EXPECT_EQ(cblas_dsdot(2, x, 2, y, -1), 4097.0 * 4097 + 6);
  EXPECT_EQ(cblas_sdsdot(2, -0x1p24f, x, 2, y, -1), 2 * 4096 + 1 + 6);
}

TYPED_TEST(CLevel1, Updates) {
  using T = TypeParam;
  const matrix x = random<T>(n), y = random<T>(n);
  // Operands are built afresh for each update, so every expectation below starts from the original
  // x and y.
  const auto expect = [&](const matrix& new_x, const matrix& new_y, auto update) {
    const operand<T> X(x, incx), Y(y, incy);
    update(X, Y);
    EXPECT_TRUE(X.holds(new_x));
    EXPECT_TRUE(Y.holds(new_y));
  };
  using vector = const operand<T>&;
  expect(x, alpha<T> * x + y,
         [](vector X, vector Y) { c_call<T>(CBLAS(axpy), n, alpha<T>, X, incx, Y, incy); });
  expect(x, alpha<T> * x + beta<T> * y, [](vector X, vector Y) {
    c_call<T>(CBLAS(axpby), n, alpha<T>, X, incx, beta<T>, Y, incy);
  });
  expect(x, x, [](vector X, vector Y) { c_call<T>(CBLAS(copy), n, X, incx, Y, incy); });
  expect(y, x, [](vector X, vector Y) { c_call<T>(CBLAS(swap), n, X, incx, Y, incy); });
  expect(x, alpha<T> * y, [](vector, vector Y) { c_call<T>(CBLAS(scal), n, alpha<T>, Y, incy); });
  expect(2 * x + 3 * y, -3 * x + 2 * y, [](vector X, vector Y) {
    pick<T>(cblas_srot, cblas_drot, cblas_csrot, cblas_zdrot)(n, X.data(), incx, Y.data(), incy, 2,
                                                              3);
  });
  if constexpr (is_complex<T>)
    expect(x, -2 * y, [](vector, vector Y) {
      pick<T>(0, 0, cblas_csscal, cblas_zdscal)(n, -2, Y.data(), incy);
    });
  else
    expect(2 * x + 4 * y, 3 * x + 5 * y, [](vector X, vector Y) {
      // Flag -1 makes all four entries count, and they follow by columns: h11 = 2, h21 = 3, h12 =
      // 4, h22 = 5.
      const T param[] = {-1, 2, 3, 4, 5};
      pick<T>(cblas_srotm, cblas_drotm, 0, 0)(n, X.data(), incx, Y.data(), incy, param);
    });
}

TYPED_TEST(CLevel1, RotationsZeroTheSecondCoordinate) {
  using T = TypeParam;
  const auto tolerance = 32 * std::numeric_limits<real_of<T>>::epsilon();
  const T a = as<T>({3, 1}), b = as<T>({4, -2});
  // rotg overwrites its first two arguments, so a and b are kept for the checks.
  T r = a, z = b, s{};
  real_of<T> c = 0;
  CBLAS(rotg)(&r, &z, &c, &s);
  EXPECT_NEAR(c * c + std::norm(s), 1, tolerance);
  EXPECT_LE(std::abs(c * a + s * b - r), tolerance);
  EXPECT_LE(std::abs(c * b - conjugate(s) * a), tolerance);

  if constexpr (!is_complex<T>) {
    // With d1 b1^2 = 12 > d2 b2^2 = 4, the matrix has a unit diagonal, and u = 1 + 4 / 12.
    T d1 = 3, d2 = 4, b1 = 2, param[5] = {9};
    // The flag starts as 9, so a 0 must come from the call. Then h21 = -1/2 and h12 = 2/3, which
    // gives b1 = 8/3, d1 = 9/4 and d2 = 3.
    pick<T>(cblas_srotmg, cblas_drotmg, 0, 0)(&d1, &d2, &b1, 1, param);
    EXPECT_EQ(param[0], 0);
    EXPECT_EQ(param[2] * 2 + 1, 0);
    EXPECT_NEAR(2 + param[3], b1, tolerance);
    EXPECT_NEAR(d1 * b1 * b1, 16, 4 * tolerance);
    EXPECT_NEAR(d2, 3, tolerance);
  }
}

}  // namespace
}  // namespace zupra::test
