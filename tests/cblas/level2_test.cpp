/*
 * Runs the CBLAS matrix-vector routines over storage orders, triangles, transpositions and
 * diagonals, and compares them with the same formula on full matrix values. Entries of orders,
 * triangles, transposes and diagonals pair the value passed to CBLAS with the one that the model
 * and the layout understand. The general and self-adjoint products share expect_product, which
 * builds the operands and checks them, while updates and triangular solves work in place and set
 * up their own storage.
 */
#include "cblas/c_call.h"

namespace zupra::test {
namespace {

template <class T>
class CLevel2 : public testing::Test {};
TYPED_TEST_SUITE(CLevel2, all_types, );

// Expects product(A, x, y) to multiply by op(a), for `a` stored as in `where`.
template <class T, class Product>
void expect_product(char trans, const matrix& a, const layout& where, Product product) {
  // Only the model is transposed; the operand keeps a as it is. For an m by n matrix with 'T',
  // used is n by m, so x has m elements and y has n, as gemv expects.
  const matrix used = op(trans, a), x = random<T>(used.cols), y = random<T>(used.rows);
  const operand<T> A(a, where), X(x, incx), Y(y, incy);
  product(A, X, Y);
  EXPECT_TRUE(Y.holds(alpha<T> * (used * x) + beta<T> * y));
  EXPECT_TRUE(A.unchanged() && X.unchanged());
}

TYPED_TEST(CLevel2, GeneralProducts) {
  using T = TypeParam;
  const matrix a = random<T>(m, n);
  for (const auto order : orders)
    for (const auto trans : transposes) {
      SCOPED_TRACE(words(order.value, trans.model));
      expect_product<T>(trans.model, a, layout::full(m, n, order.model),
                        [&](auto& A, auto& X, auto& Y) {
                          c_call<T>(CBLAS(gemv), order.value, trans.value, m, n, alpha<T>, A,
                                    A.ld(), X, incx, beta<T>, Y, incy);
                        });
      // gbmv sees kl diagonals below the main one and ku above, so the model has to drop the rest
      // of a.
      expect_product<T>(trans.model, banded(a, kl, ku), layout::band(m, n, kl, ku, order.model),
                        [&](auto& A, auto& X, auto& Y) {
                          c_call<T>(CBLAS(gbmv), order.value, trans.value, m, n, kl, ku, alpha<T>,
                                    A, A.ld(), X, incx, beta<T>, Y, incy);
                        });
    }
}

TYPED_TEST(CLevel2, SelfAdjointProducts) {
  using T = TypeParam;
  // Mirroring with conjugation serves real elements too, where it is plain symmetry and the first
  // name of each twin is called.
  const matrix a = self_adjoint('C', random<T>(n, n));
  for (const auto order : orders)
    for (const auto uplo : triangles) {
      SCOPED_TRACE(words(order.value, uplo.model));
      expect_product<T>('N', a, layout::triangle(uplo.model, n, order.model),
                        [&](auto& A, auto& X, auto& Y) {
                          c_call<T>(CBLAS_TWINS(symv, hemv), order.value, uplo.value, n, alpha<T>,
                                    A, A.ld(), X, incx, beta<T>, Y, incy);
                        });
      expect_product<T>('N', banded(a, k, k), layout::band_triangle(uplo.model, n, k, order.model),
                        [&](auto& A, auto& X, auto& Y) {
                          c_call<T>(CBLAS_TWINS(sbmv, hbmv), order.value, uplo.value, n, k,
                                    alpha<T>, A, A.ld(), X, incx, beta<T>, Y, incy);
                        });
      expect_product<T>('N', a, layout::packed(uplo.model, n, order.model),
                        [&](auto& A, auto& X, auto& Y) {
                          c_call<T>(CBLAS_TWINS(spmv, hpmv), order.value, uplo.value, n, alpha<T>,
                                    A, X, incx, beta<T>, Y, incy);
                        });
    }
}

TYPED_TEST(CLevel2, TriangularProductsAndSolves) {
  using T = TypeParam;
  const matrix x = random<T>(n), full = invertible(random<T>(n, n), is_complex<T>);
  for (const auto order : orders)
    for (const auto uplo : triangles)
      for (const auto trans : transposes)
        for (const auto diag : diagonals) {
          SCOPED_TRACE(words(order.value, uplo.model, trans.model, diag.model));
          // The solve takes x back to where the product found it.
          const auto expect_round_trip = [&](auto product, auto solve, const matrix& a,
                                             const auto&... stored) {
            // One operand serves both calls, so the solve starts from the product's result and
            // must come second. The pack holds what sits between n and X: the matrix and its
            // leading dimension, with k in front for a band, or the matrix alone if packed.
            const operand<T> X(x, incx);
            c_call<T>(product, order.value, uplo.value, trans.value, diag.value, n, stored..., X,
                      incx);
            EXPECT_TRUE(X.holds(op(trans.model, a) * x));
            c_call<T>(solve, order.value, uplo.value, trans.value, diag.value, n, stored..., X,
                      incx);
            EXPECT_TRUE(X.holds(x));
          };
          const matrix a = triangular(uplo.model, diag.model, full);
          const operand<T> A(a, layout::triangle(uplo.model, n, order.model).with_diag(diag.model));
          const operand<T> AB(
              a, layout::band_triangle(uplo.model, n, k, order.model).with_diag(diag.model));
          const operand<T> AP(a, layout::packed(uplo.model, n, order.model).with_diag(diag.model));
          expect_round_trip(CBLAS(trmv), CBLAS(trsv), a, A, A.ld());
          // AB has room for only k diagonals beside the main one, though it is filled from the
          // whole triangle, so the model is cut to match.
          expect_round_trip(CBLAS(tbmv), CBLAS(tbsv), banded(a, k, k), k, AB, AB.ld());
          expect_round_trip(CBLAS(tpmv), CBLAS(tpsv), a, AP);
        }
}

TYPED_TEST(CLevel2, GeneralUpdates) {
  using T = TypeParam;
  const matrix a = random<T>(m, n), x = random<T>(m), y = random<T>(n);
  const operand<T> X(x, incx), Y(y, incy);
  for (const auto order : orders)
    for (const char trans : {'T', 'C'}) {
      // The update works in place, so each pass needs a new A, while X and Y are only read and can
      // be shared.
      const operand<T> A(a, layout::full(m, n, order.model));
      // Real elements get ger for both letters. Complex ones get geru for 'T' and gerc, which
      // conjugates y, for 'C'.
      c_call<T>(trans == 'T' ? CBLAS_TWINS(ger, geru) : CBLAS_TWINS(ger, gerc), order.value, m, n,
                alpha<T>, X, incx, Y, incy, A, A.ld());
      EXPECT_TRUE(A.holds(a + alpha<T> * (x * op(trans, y)))) << words(order.value, trans);
    }
  EXPECT_TRUE(X.unchanged() && Y.unchanged());
}

TYPED_TEST(CLevel2, SelfAdjointUpdates) {
  using T = TypeParam;
  const matrix a = self_adjoint('C', random<T>(n, n)), x = random<T>(n), y = random<T>(n);
  // her and hpr take a real factor, as a complex one would leave the result no longer Hermitian.
  const number real_alpha = -2;
  const matrix first = a + real_alpha * (x * op('C', x));
  // This builds on first because the rank-two calls run on operands that already hold the rank-one
  // update. The conjugated second term mirrors the other and keeps the sum self-adjoint.
  const matrix second = first + alpha<T> * (x * op('C', y)) + conj(alpha<T>) * (y * op('C', x));
  const operand<T> X(x, incx), Y(y, incy);
  for (const auto [order, storage] : orders)
    for (const auto [uplo, letter] : triangles) {
      SCOPED_TRACE(words(order, letter));
      const operand<T> A(a, layout::triangle(letter, n, storage)),
          AP(a, layout::packed(letter, n, storage));
      c_call<T>(CBLAS_TWINS(syr, her), order, uplo, n, real_alpha, X, incx, A, A.ld());
      c_call<T>(CBLAS_TWINS(spr, hpr), order, uplo, n, real_alpha, X, incx, AP);
      EXPECT_TRUE(A.holds(first));
      EXPECT_TRUE(AP.holds(first));
      c_call<T>(CBLAS_TWINS(syr2, her2), order, uplo, n, alpha<T>, X, incx, Y, incy, A, A.ld());
      c_call<T>(CBLAS_TWINS(spr2, hpr2), order, uplo, n, alpha<T>, X, incx, Y, incy, AP);
      EXPECT_TRUE(A.holds(second));
      EXPECT_TRUE(AP.holds(second));
    }
  EXPECT_TRUE(X.unchanged() && Y.unchanged());
}

TEST(CConjugation, ACopyWithIncrementZeroRepeatsTheFirstElement) {
  // The upper triangle stands for the rows 1, i and -i, 2, where -i is the conjugate of the stored
  // i and the 0 below the diagonal is not used. Increment 0 reads x[0] twice and never the 9, so
  // the row sums 1 + i and 2 - i multiply x[0].
  const cdouble A[] = {1, {0, 1}, 0, 2}, x[] = {{1, 2}, 9}, one = 1, zero = 0;
  cdouble y[2];
  cblas_zhemv(CblasRowMajor, CblasUpper, 2, &one, A, 2, x, 0, &zero, y, 1);
  EXPECT_EQ(y[0], cdouble(1, 1) * x[0]);
  EXPECT_EQ(y[1], cdouble(2, -1) * x[0]);
}

}  // namespace
}  // namespace zupra::test
