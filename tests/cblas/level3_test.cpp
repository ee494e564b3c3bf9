/*
 * Compares the CBLAS matrix-matrix routines with matrix arithmetic over storage orders, sides,
 * triangles and transpositions. The tests store their matrices anew for each combination, since
 * the routines overwrite the last one passed. General matrices go through stored, while symmetric,
 * Hermitian and triangular ones use a layout that covers a single triangle. Expected values are
 * computed from full matrices, so the storage order does not enter into them.
 */
#include "cblas/c_call.h"

namespace zupra::test {
namespace {

template <class T>
class CLevel3 : public testing::Test {};
TYPED_TEST_SUITE(CLevel3, all_types, );

// The braced return builds the operand directly in the caller's variable, so it is neither copied
// nor moved.
template <class T>
operand<T> stored(const matrix& a, order storage) {
  return {a, layout::full(a.rows, a.cols, storage)};
}

// 'T' for the symmetric routines, and for complex elements 'C' for the Hermitian ones too.
template <class T>
std::string symmetries() {
  // Conjugation changes nothing for real elements, so 'C' would only repeat 'T'.
  return is_complex<T> ? "TC" : "T";
}

matrix times(char side, const matrix& a, const matrix& b) { return side == 'L' ? a * b : b * a; }

TYPED_TEST(CLevel3, GeneralProduct) {
  using T = TypeParam;
  const matrix a = random<T>(m, k), b = random<T>(k, n), c = random<T>(m, n);
  for (const auto [order, storage] : orders)
    for (const auto transa : transposes)
      for (const auto transb : transposes) {
        // Storing op(a) lets the routine's own transposition undo it, so the expected product is a
        // * b throughout. With 'T' the stored A is k by m.
        const auto A = stored<T>(op(transa.model, a), storage);
        const auto B = stored<T>(op(transb.model, b), storage), C = stored<T>(c, storage);
        c_call<T>(CBLAS(gemm), order, transa.value, transb.value, m, n, k, alpha<T>, A, A.ld(), B,
                  B.ld(), beta<T>, C, C.ld());
        EXPECT_TRUE(C.holds(alpha<T> * (a * b) + beta<T> * c))
            << words(order, transa.model, transb.model);
      }
}

TYPED_TEST(CLevel3, SelfAdjointProducts) {
  using T = TypeParam;
  const matrix b = random<T>(m, n), c = random<T>(m, n);
  for (const char symmetry : symmetries<T>())
    for (const auto [order, storage] : orders)
      for (const auto side : sides)
        for (const auto uplo : triangles) {
          const long size = side.model == 'L' ? m : n;
          const matrix a = self_adjoint(symmetry, random<T>(size, size));
          const operand<T> A(a, layout::triangle(uplo.model, size, storage));
          const auto B = stored<T>(b, storage), C = stored<T>(c, storage);
          // Both branches need a common type and must compile for real elements too, where the
          // twin falls back to symm.
          c_call<T>(symmetry == 'T' ? CBLAS(symm) : CBLAS_TWINS(symm, hemm), order, side.value,
                    uplo.value, m, n, alpha<T>, A, A.ld(), B, B.ld(), beta<T>, C, C.ld());
          EXPECT_TRUE(C.holds(alpha<T> * times(side.model, a, b) + beta<T> * c))
              << words(symmetry, order, side.model, uplo.model);
        }
}

template <class T, class RankK, class Rank2K>
void expect_updates(char symmetry, RankK rank_k, Rank2K rank_2k) {
  const bool hermitian = symmetry == 'C';
  // herk takes real factors, and her2k a complex alpha with a real beta. So alpha1 and factor turn
  // real in the Hermitian case, while alpha2 stays as it is and its conjugate scales the mirrored
  // term.
  const number alpha1 = hermitian ? 2 : alpha<T>, factor = hermitian ? -3 : beta<T>;
  const number alpha2 = alpha<T>, mirrored = hermitian ? conj(alpha2) : alpha2;
  const matrix a = random<T>(n, k), b = random<T>(n, k),
               c = self_adjoint(symmetry, random<T>(n, n));
  for (const auto [order, storage] : orders)
    for (const auto [uplo, triangle] : triangles)
      for (const auto [trans, letter] : transposes) {
        // Only a row-major call takes either transposition for the routine's own.
        if (is_complex<T> && order == CblasColMajor && letter != 'N' && letter != symmetry)
          continue;
        SCOPED_TRACE(words(symmetry, order, triangle, letter));
        // For example, a row-major Hermitian call with letter 'T' is taken as 'C', so A holds the
        // conjugate transpose of a, and the expected result is still a times its conjugate
        // transpose.
        const char meant = letter == 'N' ? 'N' : symmetry;
        const auto A = stored<T>(op(meant, a), storage), B = stored<T>(op(meant, b), storage);
        const layout where = layout::triangle(triangle, n, storage);
        // Each call updates its operand in place and has to start from c, hence two copies.
        const operand<T> C1(c, where), C2(c, where);
        c_call<T>(rank_k, order, uplo, trans, n, k, alpha1, A, A.ld(), factor, C1, C1.ld());
        EXPECT_TRUE(C1.holds(alpha1 * (a * op(symmetry, a)) + factor * c));
        c_call<T>(rank_2k, order, uplo, trans, n, k, alpha2, A, A.ld(), B, B.ld(), factor, C2,
                  C2.ld());
        EXPECT_TRUE(C2.holds(alpha2 * (a * op(symmetry, b)) + mirrored * (b * op(symmetry, a)) +
                             factor * c));
      }
}

TYPED_TEST(CLevel3, RankUpdates) {
  using T = TypeParam;
  expect_updates<T>('T', CBLAS(syrk), CBLAS(syr2k));
  if constexpr (is_complex<T>)
    expect_updates<T>('C', CBLAS_TWINS(syrk, herk), CBLAS_TWINS(syr2k, her2k));
}

TYPED_TEST(CLevel3, TriangularProductsAndSolves) {
  using T = TypeParam;
  const matrix b = random<T>(m, n);
  for (const auto [order, storage] : orders)
    for (const auto side : sides)
      for (const auto uplo : triangles)
        for (const auto trans : transposes)
          for (const auto diag : diagonals) {
            SCOPED_TRACE(words(order, side.model, uplo.model, trans.model, diag.model));
            const long size = side.model == 'L' ? m : n;
            // Drawn anew for each combination, since size follows the side; trsm needs it
            // invertible.
            const matrix a = triangular(uplo.model, diag.model,
                                        invertible(random<T>(size, size), is_complex<T>));
            const operand<T> A(a,
                               layout::triangle(uplo.model, size, storage).with_diag(diag.model));
            const auto B = stored<T>(b, storage);
            c_call<T>(CBLAS(trmm), order, side.value, uplo.value, trans.value, diag.value, m, n,
                      alpha<T>, A, A.ld(), B, B.ld());
            EXPECT_TRUE(B.holds(alpha<T> * times(side.model, op(trans.model, a), b)));
            c_call<T>(CBLAS(trsm), order, side.value, uplo.value, trans.value, diag.value, m, n,
                      beta<T>, A, A.ld(), B, B.ld());
            // The solve starts from the product's result, scales it by beta and removes op(a),
            // which leaves alpha beta b for either side.
            EXPECT_TRUE(B.holds(alpha<T> * beta<T> * b));
          }
}

}  // namespace
}  // namespace zupra::test
