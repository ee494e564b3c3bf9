// The triangular multiply and solve.

#include "level3/routines.h"

namespace zupra::test {
namespace {

template <class T>
auto routine(bool solve) {
  // Upper case, a trailing underscore and plain lower case are mixed, so the test links against
  // all three spellings.
  return solve ? pick<T>(STRSM, dtrsm_, ctrsm, ztrsm) : pick<T>(STRMM, dtrmm_, ctrmm, ztrmm);
}

template <class T>
class Panels : public testing::Test {};
TYPED_TEST_SUITE(Panels, all_types, );

// The lines of B, columns if A is on the left and else rows, are shared out in chunks of this many,
// and the blocks of A are four times as long.
template <class T>
long grain(char side) {
  return is_option(side, 'L') ? tile<T>().NR : tile<T>().MR;
}

// Multiplies X, and solves for it.
template <class T>
void expect_model(char side, char uplo, char transa, char diag, long order, long lines,
                  number alpha = scalar<T>(2, -1)) {
  SCOPED_TRACE(words(side, uplo, transa, diag, order, lines, as<T>(alpha)));
  // Judged after the conversion to T, since that is the alpha the routine receives.
  const bool left = is_option(side, 'L'), no_product = is_zero(as<T>(alpha));
  const long m = left ? order : lines, n = left ? lines : order;
  const matrix a = triangular(uplo, diag, invertible(random<T>(order, order), is_complex<T>));
  // The multiply turns x into alpha * product and the solve turns product into alpha * x, so one
  // pair of matrices gives input and answer for both.
  const matrix x = random<T>(m, n), product = left ? op(transa, a) * x : x * op(transa, a);
  const operand<T> A(a, layout::triangle(uplo, order).with_diag(diag).guarded());
  const layout output = widened(layout::full(m, n), 1).guarded();
  for (const bool solve : {false, true}) {
    const operand<T> B(solve ? product : x, output);
    // A zero alpha must clear B whatever it held, so its old content is spoilt first.
    if (no_product) spoil(B, output);
    call(routine<T>(solve), side, uplo, transa, diag, m, n, alpha, unless(no_product, A), A.ld(), B,
         B.ld());
    EXPECT_TRUE(B.holds(alpha * (solve ? x : product))) << (solve ? "solve" : "multiply");
  }
}

TYPED_TEST(Panels, MatchTheModel) {
  using T = TypeParam;
  for (const int contexts : {1, default_contexts}) {
    const scoped_contexts scope(contexts);
    for (const char side : {'l', 'R'}) {
      // The orders lie just below, at and above one block, and beyond two. A grain of 4 would give
      // blocks of 16 and the orders 15, 16, 17 and 35.
      const long block = 4 * grain<T>(side);
      const long shapes[][2] = {{1, 1},         {8, 8},     {9, 1},          {2, 67},
                                {block - 1, 3}, {block, 9}, {block + 1, 29}, {2 * block + 3, 5}};
      for (const auto& [order, lines] : shapes)
        for (const char uplo : {'U', 'l'})
          for (const char transa : {'n', 'T', 'c'})
            for (const char diag : {'N', 'u'})
              expect_model<T>(side, uplo, transa, diag, order, lines);
    }
  }
}

TYPED_TEST(Panels, ClearBUnreadOnlyForAZeroAlpha) {
  using T = TypeParam;
  // In a complex type the last two have the real parts 0 and 1, but must not be taken for 0 and 1.
  for (const number alpha : {number(0), number(1), scalar<T>(0, 1), scalar<T>(1, 1)})
    for (const char side : {'L', 'r'})
      for (const char transa : {'N', 'C'})
        for (const long order : {5, 35}) expect_model<T>(side, 'L', transa, 'n', order, 3, alpha);
}

TYPED_TEST(Panels, MakeATaskPerPanelAndAMultiplyBetweenBlocks) {
  using T = TypeParam;
  // A zero matrix with a unit diagonal is the identity, so the solves are defined. The leading
  // dimension limits the orders: 2 * block + 1 is 65 for a grain of 8.
  std::vector<T> A(65 * 65), B(A.size());
  for (const bool solve : {false, true})
    for (const bool left : {true, false}) {
      const long chunk = grain<T>(left ? 'L' : 'R'), block = 4 * chunk;
      // The action runs after this lambda has returned, so it copies the sizes and refers only to
      // A and B.
      const auto run = [&](long order, long lines, long alpha = 1) {
        return [=, &A, &B] {
          call(routine<T>(solve), left ? 'L' : 'R', 'U', 'N', 'U', left ? order : lines,
               left ? lines : order, alpha, A.data(), 65, B.data(), 65);
        };
      };
      SCOPED_TRACE(words(solve, left));
      for (const auto& action : {run(8, 8), run(9, 0), run(0, 9), run(65, 9, 0)})
        EXPECT_EQ(tasks_of(action), 0);
      for (const auto& action : {run(9, 1), run(1, 9)}) EXPECT_EQ(tasks_of(action), 1);
      EXPECT_EQ(tasks_of(run(block, 9)), 1);
      // One line of A past a block adds a task, and so does one past two blocks.
      EXPECT_EQ(tasks_of(run(block + 1, 9)), 2);
      EXPECT_EQ(tasks_of(run(2 * block + 1, 9)), 3);

      // 4 * chunk + 1 lines make five chunks, the last with a single line. With six contexts it is
      // the chunks that set the number of tasks.
      const scoped_contexts more_than_chunks(6);
      const watch tasks(resource::task);
      run(1, 4 * chunk + 1)();
      EXPECT_EQ(tasks.requests(), 5);
    }
}

TYPED_TEST(Panels, SolveASingularTriangleInSilence) {
  using T = TypeParam;
  for (const char side : {'L', 'R'})
    for (const long n : {2, 9}) {
      // The zero diagonal makes the first step divide by zero, and the later steps inherit
      // infinity or NaN. None of this may print a message.
      std::vector<T> A(n * n), B(n * n, T(1));
      EXPECT_EQ(messages_of([&] {
                  call(routine<T>(true), side, 'U', 'N', 'N', n, n, 1, A.data(), n, B.data(), n);
                }),
                "");
      for (const T x : B) EXPECT_FALSE(std::isfinite(REAL(x)));
    }
}

TYPED_TEST(Panels, ReportTheFirstInvalidArgument) {
  using T = TypeParam;
  // Where a row has several wrong arguments, the lowest position wins: "RLCU" has a negative n and
  // a zero lda, and reports 6. A leading dimension must be at least 1 even if m is 0, and lda is
  // held against m on the left but n on the right.
  const struct {
    int number;
    const char* options;
    long m, n, lda, ldb;
  } cases[] = {
      {1, "XXNN", -1, 2, 2, 2}, {2, "LXXN", 2, 2, 2, 2},   {3, "LUXX", 2, 2, 2, 2},
      {4, "LUNT", -1, 2, 2, 2}, {5, "LUNN", -1, -1, 2, 2}, {6, "RLCU", 2, -1, 0, 2},
      {9, "LUNN", 0, 2, 0, 0},  {9, "LUNN", 3, 2, 2, 3},   {9, "RUNN", 2, 3, 2, 2},
      {11, "RUNN", 3, 2, 2, 2}, {11, "LUNN", 0, 2, 1, 0},
  };
  const operand<T> A(random<T>(3, 3)), B(random<T>(3, 3));
  for (const auto& c : cases)
    for (const bool solve : {false, true}) {
      EXPECT_EQ(messages_of([&] {
                  call(routine<T>(solve), c.options, c.options + 1, c.options + 2, c.options + 3,
                       c.m, c.n, 2, A, c.lda, B, c.ldb);
                }),
                argument_error(solve ? "TRSM" : "TRMM", c.number));
      EXPECT_TRUE(B.unchanged());
    }
}

}  // namespace
}  // namespace zupra::test
