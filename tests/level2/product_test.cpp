#include "support/harness.h"

namespace zupra::test {
namespace {

template <class T>
class Product : public testing::Test {};
TYPED_TEST_SUITE(Product, all_types, );

TYPED_TEST(Product, MatchesTheModel) {
  using T = TypeParam;
  const number alpha = scalar<T>(2, -1), beta = scalar<T>(-3, 2);
  for (const long m : {1, 8, 9, 61})
    for (const long n : {1, 8, 9, 53})
      for (const char trans : {'n', 'T', 'c'})
        for (const long incx : {1, -2})
          for (const long incy : {1, -3}) {
            const matrix a = random<T>(m, n), b = op(trans, a);
            const matrix x = random<T>(b.cols), y = random<T>(b.rows);
            const operand<T> A(a), X(x, incx), Y(y, incy), B(a, layout::band(m, n, 20, 11)),
                Z(y, incy);
            call(pick<T>(sgemv, dgemv, cgemv, zgemv), trans, m, n, alpha, A, A.ld(), X, incx, beta,
                 Y, incy);
            EXPECT_TRUE(Y.holds(alpha * (b * x) + beta * y));
            call(pick<T>(sgbmv, dgbmv, cgbmv, zgbmv), trans, m, n, 20, 11, alpha, B, B.ld(), X,
                 incx, beta, Z, incy);
            EXPECT_TRUE(Z.holds(alpha * (op(trans, banded(a, 20, 11)) * x) + beta * y));
          }
}

}  // namespace
}  // namespace zupra::test
