// The rank-k and the rank-2k updates.

#include "level3/routines.h"

namespace zupra::test {
namespace {

template <class Twin>
class Update : public testing::Test {};
TYPED_TEST_SUITE(Update, all_twins, );

// Of rank k for 1 term, which ignores B, and of rank 2k for 2.
template <class Twin, class T = typename Twin::T>
void update(int terms, char uplo, char trans, long n, long k, number alpha, const T* A, long lda,
            const T* B, long ldb, number beta, T* C, long ldc) {
  // B and ldb are dropped here, so the rank-k routines number beta and ldc two lower than the
  // rank-2k ones do.
  if (terms == 1)
    call(Twin::choose(pick<T>(SSYRK, dsyrk_, csyrk, zsyrk), pick<T>(0, 0, CHERK, zherk_)), uplo,
         trans, n, k, alpha, A, lda, beta, C, ldc);
  else
    call(Twin::choose(pick<T>(SSYR2K, dsyr2k_, csyr2k, zsyr2k), pick<T>(0, 0, CHER2K, zher2k_)),
         uplo, trans, n, k, alpha, A, lda, B, ldb, beta, C, ldc);
}

// Drops the imaginary part of a scalar that the routine takes as a real number.
template <class Twin, class T = typename Twin::T>
void expect_model(int terms, char uplo, char trans, long n, long k, number alpha = scalar<T>(2, -1),
                  number beta = scalar<T>(-3, 2)) {
  // With the default scalars, the Hermitian rank-k update gets alpha 2 and beta -3, while the
  // rank-2k one keeps its complex alpha and loses only the imaginary part of beta.
  if (Twin::hermitian) beta.im = 0;
  if (Twin::hermitian && terms == 1) alpha.im = 0;
  SCOPED_TRACE(words(terms, uplo, trans, n, k, as<T>(alpha), as<T>(beta)));
  const matrix a = random<T>(n, k), b = random<T>(n, k);
  const matrix c = self_adjoint(Twin::trans, random<T>(n, n));
  // The symmetric twins take both 'T' and 'C' as the plain transpose, even for complex elements,
  // so the stored form follows the twin's letter and not the argument.
  const char stored = is_option(trans, 'N') ? 'N' : Twin::trans;
  const layout input = (stored == 'N' ? layout::full(n, k) : layout::full(k, n)).guarded();
  const layout output = layout::triangle(uplo, n).with_real_diagonal(Twin::hermitian).guarded();
  // Storing op(a) lets the model below work with the n by k matrix a whatever trans is. A and B
  // get different padding, so that swapping their leading dimensions shows.
  const operand<T> A(op(stored, a), widened(input, 1)), B(op(stored, b), widened(input, 2)),
      C(c, output);
  if (is_zero(as<T>(beta))) spoil(C, output);

  // With k zero there is nothing to multiply either, so A and B are null in that case too.
  const bool no_product = is_zero(as<T>(alpha)) || k == 0;
  update<Twin>(terms, uplo, trans, n, k, alpha, unless(no_product, A), A.ld(),
               unless(no_product, B), B.ld(), beta, C.data(), C.ld());
  // The second term of a rank-2k update is the transpose of the first, or its adjoint for the
  // Hermitian twin, which also conjugates alpha: alpha * a * b^H turns into conj(alpha) * b * a^H.
  const matrix term = alpha * (a * op(Twin::trans, terms == 1 ? a : b));
  if (no_product && is_one(as<T>(beta)))
    EXPECT_TRUE(C.unchanged());
  else
    EXPECT_TRUE(C.holds((terms == 1 ? term : term + op(Twin::trans, term)) + beta * c));
}

TYPED_TEST(Update, MatchesTheModel) {
  // 8 by 8 makes no task, while 9 in either dimension makes one. Up to n = 127 there is a single
  // block, 128 gives two and 193 three.
  const long shapes[][2] = {{1, 1}, {8, 8}, {9, 1}, {2, 9}, {19, 67}, {127, 2}, {128, 1}, {193, 3}};
  for (const int terms : {1, 2}) {
    // The Hermitian routines are not run with 'T', which they reject as their second argument.
    for (const auto& [n, k] : shapes)
      for (const char uplo : {'U', 'l'})
        for (const char trans : {'n', 'T', 'c'})
          if (!TypeParam::hermitian || trans != 'T')
            expect_model<TypeParam>(terms, uplo, trans, n, k);

    // On one context, n = 129 gives two blocks, and k = 9 exceeds the 8 up to which a nested
    // multiply makes no task.
    const scoped_contexts one(1);
    expect_model<TypeParam>(terms, 'u', 'N', 129, 9);
    expect_model<TypeParam>(terms, 'L', 'C', 129, 9);
  }
}

TYPED_TEST(Update, ReadsNothingThatAZeroScalarMultiplies) {
  using T = typename TypeParam::T;
  // For the Hermitian twins expect_model then drops imaginary parts: a beta of 1 + i becomes 1,
  // and for rank k an alpha of i becomes 0, which turns that row into a call without a product.
  const number imaginary = is_complex<T> ? number(0, 1) : 2;
  const struct {
    long k;
    number alpha, beta;
  } cases[] = {{2, 0, 0}, {2, 0, 1}, {2, 0, 2}, {2, 0, number(1) + imaginary},
               {0, 2, 0}, {0, 2, 1}, {0, 2, 3}, {2, imaginary, 0},
               {2, 2, 0}, {2, 1, 1}};
  for (const auto& [k, alpha, beta] : cases)
    for (const int terms : {1, 2})
      for (const char trans : {'N', 'C'}) {
        // 128 is split into two blocks and 5 is too small for a task. Swapping the sizes in the
        // second call gives each triangle and each trans both of them.
        expect_model<TypeParam>(terms, 'U', trans, trans == 'N' ? 5 : 128, k, alpha, beta);
        expect_model<TypeParam>(terms, 'L', trans, trans == 'N' ? 128 : 5, k, alpha, beta);
      }
}

TYPED_TEST(Update, MakesATaskPerBlockAndAMultiplyPerStripAndTerm) {
  using T = typename TypeParam::T;
  // Each block is a task, and each block but one adds a multiply per term. For n = 192 that is 3 +
  // 2 = 5 tasks at rank k and 3 + 2 * 2 = 7 at rank 2k. The max keeps rows without blocks at 0.
  const long cases[][4] = {// n, k, alpha, blocks
                           {8, 8, 1, 0},   {9, 1, 1, 1},   {1, 9, 1, 1},   {0, 9, 1, 0},
                           {127, 1, 1, 1}, {128, 1, 1, 2}, {191, 1, 1, 2}, {192, 1, 1, 3},
                           {192, 0, 1, 0}, {192, 1, 0, 0}};
  std::vector<T> A(192 * 192), C(A.size());
  for (const auto& c : cases)
    for (const int terms : {1, 2})
      EXPECT_EQ(tasks_of([&] {
                  update<TypeParam>(terms, 'L', 'N', c[0], c[1], c[2], A.data(), 192, A.data(), 192,
                                    2, C.data(), 192);
                }),
                c[3] + terms * std::max(c[3] - 1, 0L))
          << words(terms, c[0], c[1], c[2]);
}

TYPED_TEST(Update, ReportsTheFirstInvalidArgument) {
  using T = typename TypeParam::T;
  constexpr bool hermitian = TypeParam::hermitian;
  const struct {
    // The numbers differ where only rank 2k has the argument: a short ldb is error 9 there, while
    // rank k passes over it and reports the short ldc as 10, or nothing if ldc is long enough.
    int numbers[2];  // for each rank; 0 if the call is valid
    char uplo, trans;
    long n, k, lda, ldb, ldc;
  } cases[] = {
      {{1, 1}, 'X', 'X', 2, 2, 2, 2, 2},   {{2, 2}, 'U', hermitian ? 'T' : 'X', -1, 2, 2, 2, 2},
      {{3, 3}, 'U', 'N', -1, -1, 2, 2, 2}, {{4, 4}, 'L', 'N', 2, -1, 0, 2, 2},
      {{7, 7}, 'U', 'N', 0, 2, 0, 0, 1},   {{7, 7}, 'U', 'N', 3, 2, 2, 3, 3},
      {{7, 7}, 'U', 'C', 2, 3, 2, 3, 2},   {{10, 9}, 'U', 'N', 3, 2, 3, 2, 2},
      {{0, 9}, 'U', 'C', 0, 3, 3, 2, 1},   {{10, 12}, 'U', 'C', 3, 2, 2, 2, 2},
      {{10, 12}, 'U', 'N', 0, 2, 1, 1, 0},
  };
  const char* const names[] = {hermitian ? "HERK" : "SYRK", hermitian ? "HER2K" : "SYR2K"};
  const operand<T> A(random<T>(3, 3)), C(random<T>(3, 3));
  for (const auto& c : cases)
    for (const int terms : {1, 2}) {
      const int number = c.numbers[terms - 1];
      EXPECT_EQ(messages_of([&] {
                  update<TypeParam>(terms, c.uplo, c.trans, c.n, c.k, 2, A.data(), c.lda, A.data(),
                                    c.ldb, 2, C.data(), c.ldc);
                }),
                number ? argument_error(names[terms - 1], number) : "");
      // This holds for the valid call as well, because its n is 0.
      EXPECT_TRUE(C.unchanged());
    }
}

}  // namespace
}  // namespace zupra::test
