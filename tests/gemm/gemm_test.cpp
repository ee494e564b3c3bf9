#include "support/harness.h"

namespace zupra::test {
namespace {

template <class T>
const auto gemm = pick<T>(sgemm, dgemm, cgemm, zgemm);

template <class T>
class Gemm : public testing::Test {};
TYPED_TEST_SUITE(Gemm, all_types, );

struct shape {
  long m, n, k;
};

template <class T>
void expect_model(char transa, char transb, shape size, number alpha, number beta) {
  const auto [m, n, k] = size;
  SCOPED_TRACE(words(transa, transb, m, n, k));
  const matrix a = random<T>(m, k), b = random<T>(k, n), c = random<T>(m, n);
  const operand<T> A(op(transa, a)), B(op(transb, b)), C(c);
  call(gemm<T>, transa, transb, m, n, k, alpha, A, A.ld(), B, B.ld(), beta, C, C.ld());
  EXPECT_TRUE(C.holds(alpha * (a * b) + beta * c));
}

TYPED_TEST(Gemm, MatchesTheModel) {
  using T = TypeParam;
  const shape shapes[] = {{1, 1, 1}, {8, 8, 8},    {9, 1, 1},   {3, 9, 2},
                          {2, 3, 9}, {16, 27, 11}, {33, 13, 19}};
  for (const shape size : shapes)
    for (const char transa : {'N', 't', 'C'})
      for (const char transb : {'n', 'T', 'c'})
        expect_model<T>(transa, transb, size, scalar<T>(2, -1), scalar<T>(-3, 2));
}

TYPED_TEST(Gemm, ReportsTheFirstInvalidArgument) {
  using T = TypeParam;
  const struct {
    int number;
    char transa, transb;
    long m, n, k, lda, ldb, ldc;
  } cases[] = {
      {1, 'X', 'Y', -1, 2, 2, 2, 2, 2},  {2, 'N', ' ', -1, 2, 2, 2, 2, 2},
      {3, 'N', 'N', -1, -1, 2, 2, 2, 2}, {4, 'N', 'N', 2, -1, -1, 2, 2, 2},
      {5, 'N', 'N', 2, 2, -1, 0, 2, 2},  {8, 'N', 'N', 0, 2, 2, 0, 0, 2},
      {8, 'N', 'N', 3, 2, 2, 2, 2, 3},   {8, 'T', 'N', 2, 2, 3, 2, 3, 2},
      {10, 'N', 'N', 2, 2, 3, 2, 2, 0},  {10, 'N', 'C', 2, 3, 2, 2, 2, 2},
      {13, 'T', 'N', 3, 2, 2, 2, 2, 2},  {13, 'N', 'N', 0, 2, 2, 1, 2, 0},
  };
  const operand<T> A(random<T>(3, 3)), C(random<T>(3, 3));
  for (const auto& c : cases) {
    EXPECT_EQ(messages_of([&] {
                call(gemm<T>, c.transa, c.transb, c.m, c.n, c.k, 2, A, c.lda, A, c.ldb, 2, C,
                     c.ldc);
              }),
              argument_error("GEMM", c.number));
    EXPECT_TRUE(C.unchanged());
  }
}

}  // namespace
}  // namespace zupra::test
