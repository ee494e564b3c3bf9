/*
 * Compares the four GEMM routines with a matrix model and with written-out rounding chains. Most
 * typed tests pass shapes to expect_model, which builds the operands, makes the call and checks C.
 * The shapes lie on both sides of the serial limit of 8 and of the tile and block sizes, since
 * these decide which path a call takes. Scoped contexts and resource watches show which calls need
 * the runtime and how many tasks they request.
 */
#include <algorithm>
#include <limits>

#include "support/harness.h"
#include "support/order.h"
#include "vorn/exceptions.h"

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

// MC, NC and KC of the kernel set in use.
template <class T>
shape blocking() {
  // The kernel tests hold the kernel objects to these same numbers, so a change of blocking has to
  // be made in both places, or the edge shapes below miss the edges.
  if (on_a57_kernels()) return {512, 24, pick<T>(128, 64, 64, 32)};
  return {512, 16, pick<T>(256, 128, 128, 64)};
}

// An operand of this shape that is NaN throughout, and so must not be read.
template <class T>
operand<T> unreadable(const matrix& values) {
  const operand<T> result(values);
  // Stepping by ld fills just the matrix elements and leaves the space between columns alone.
  for (long j = 0; j < values.cols; ++j)
    std::fill_n(result.data() + j * result.ld(), values.rows,
                std::numeric_limits<real_of<T>>::quiet_NaN());
  return result;
}

bool is_nought(number x) { return x.re == 0 && x.im == 0; }

// Holds one call to alpha * op(A) * op(B) + beta * C. Here a and b are the factors as they enter
// the product, m by k and k by n. What is stored is op(transa, a), which the routine's own op
// turns back into a: for 'C' the conjugate transpose is taken twice.
template <class T>
void expect_model(char transa, char transb, shape size, number alpha, number beta) {
  const auto [m, n, k] = size;
  SCOPED_TRACE(words(transa, transb, m, n, k, as<T>(alpha), as<T>(beta)));
  const matrix a = random<T>(m, k), b = random<T>(k, n), c = random<T>(m, n);
  // A factor of nought replaces its operand by NaN. Alpha governs both A and B, beta governs C.
  // Since 0 * NaN is NaN, a routine that multiplies by a zero factor instead of skipping the
  // operand spoils the result.
  const auto scaled_by = [](number factor, const matrix& x) {
    if (is_nought(factor)) return unreadable<T>(x);
    return operand<T>(x, layout::full(x.rows, x.cols).guarded());
  };
  const operand<T> A = scaled_by(alpha, op(transa, a)), B = scaled_by(alpha, op(transb, b)),
                   C = scaled_by(beta, c);
  call(gemm<T>, transa, transb, m, n, k, alpha, A, A.ld(), B, B.ld(), beta, C, C.ld());
  EXPECT_TRUE(C.holds(alpha * (a * b) + beta * c));
}

template <class T>
void expect_model_for_all_options(shape size, number beta = scalar<T>(-3, 2)) {
  // Mixing upper and lower case also checks that both are accepted.
  for (const char transa : {'N', 't', 'C'})
    for (const char transb : {'n', 'T', 'c'})
      expect_model<T>(transa, transb, size, scalar<T>(2, -1), beta);
}

TYPED_TEST(Gemm, MatchesTheModelAcrossTheThresholdAndBothSplits) {
  using T = TypeParam;
  const auto [MR, NR] = tile<T>();
  // The second shape is the largest that stays serial, and the next ones exceed 8 in m, n or k.
  // The later shapes give cut tiles, whole tiles and, with more than 4 * MR rows, a split by rows.
  const shape shapes[] = {{1, 1, 1},
                          {8, 8, 8},
                          {5, 7, 3},
                          {9, 1, 1},
                          {3, 9, 2},
                          {2, 3, 9},
                          {MR - 1, NR - 1, 9},
                          {2 * MR, 3 * NR, 16},
                          {4 * MR, 7 * NR + 1, 11},
                          {4 * MR + 1, NR + 1, 19},
                          {8 * MR - 1, 2 * NR, 9}};
  for (const shape size : shapes) expect_model_for_all_options<T>(size);
}

// On one context the slice is the whole matrix, so these are the edges of its blocks.
TYPED_TEST(Gemm, MatchesTheModelAtTheEdgesOfTheBlocks) {
  using T = TypeParam;
  const scoped_contexts one(1);
  const auto [MC, NC, KC] = blocking<T>();
  // Each edge is overstepped by a little: MC + 9 rows leave a second block of 9, 2 * NC + 1
  // columns a third panel of one column, and a depth of 2 * KC + 9 a third block of 9.
  const shape shapes[] = {{MC, 2, 3}, {MC + 9, 9, 2}, {9, NC, 3},        {9, 2 * NC + 1, 9},
                          {9, 9, KC}, {9, 9, KC + 1}, {2, 3, 2 * KC + 9}};
  for (const shape size : shapes) {
    expect_model_for_all_options<T>(size);
    // With beta 0 the old C is NaN and has to vanish exactly once: at depth KC + 1, the second
    // depth block must still add to what the first one left.
    expect_model<T>('N', 'N', size, 1, 0);
  }
  // A full A block lies right before a full B panel.
  expect_model<T>('N', 'T', {MC + 1, NC + 1, KC + 1}, -1, 0);
}

TYPED_TEST(Gemm, ReadsOnlyWhatAlphaBetaAndTheDepthLeaveInTheResult) {
  using T = TypeParam;
  // Depth 0 leaves only beta * C. The first two shapes are within the serial limit, the others
  // beyond it.
  const shape shapes[] = {{4, 5, 0}, {4, 5, 3}, {20, 21, 0}, {35, 9, 0}, {20, 21, 3}, {35, 9, 3}};
  // For complex types this includes alpha = 2i and beta = i, which a test of the real part alone
  // would take for zero, and beta = 1 + 2i, which it would take for one.
  for (const shape size : shapes)
    for (const number alpha : {number(0), number(1), scalar<T>(is_complex<T> ? 0 : 2, 2)})
      for (const number beta : {number(0), number(1), number(3), scalar<T>(1, 2), scalar<T>(0, 1)})
        for (const char transa : {'N', 'T'}) expect_model<T>(transa, 'N', size, alpha, beta);
}

TYPED_TEST(Gemm, QuickReturnsAndSmallProblemsNeedNoRuntime) {
  using T = TypeParam;
  const scoped_contexts stopped(0);
  expect_model<T>('N', 'N', {8, 8, 8}, 2, 3);

  // Null operands turn any access into a crash, so these calls must return before touching memory.
  const T* const none = nullptr;
  T* const no_result = nullptr;
  call(gemm<T>, 'N', 'N', 0, 50, 50, 2, none, 50, none, 50, 3, no_result, 50);
  call(gemm<T>, 'N', 'N', 50, 0, 50, 2, none, 50, none, 50, 3, no_result, 50);
  call(gemm<T>, 'N', 'N', 50, 50, 0, 2, none, 50, none, 50, 1, no_result, 50);
  // -T() is negative zero, which must count as a zero alpha.
  call(gemm<T>, 'N', 'N', 50, 50, 50, -T(), none, 50, none, 50, 1, no_result, 50);

  const operand<T> A(random<T>(9, 9)), C(random<T>(9, 9));
  // One dimension of 9 is enough to leave the serial path. Without contexts the call then throws,
  // and C must not have been scaled by beta before that.
  for (const shape s : {shape{9, 1, 1}, {1, 9, 1}, {1, 1, 9}})
    EXPECT_THROW(call(gemm<T>, 'N', 'N', s.m, s.n, s.k, 2, A, A.ld(), A, A.ld(), 3, C, C.ld()),
                 vorn::api_exception);
  EXPECT_TRUE(C.unchanged());
}

TYPED_TEST(Gemm, SplitsRowsOnlyAboveFourTilesAndTakesNoBuffer) {
  using T = TypeParam;
  const scoped_contexts seven(7);
  const auto [MR, NR] = tile<T>();
  // Up to 4 * MR rows the columns are split, above that the rows, with one task per tile but at
  // most seven. So 2 * NR + 1 columns make 3 tasks, 4 * MR + 1 rows make 5 although there are 20
  // column tiles, and 20 row tiles are capped at 7.
  const struct {
    long m, n, tasks;
  } cases[] = {{4 * MR, NR, 1},
               {4 * MR, 2 * NR + 1, 3},
               {1, 20 * NR, 7},
               {4 * MR + 1, 20 * NR, 5},
               {20 * MR, 1, 7}};
  for (const auto& c : cases) {
    // Declared inside the loop so that the counts start afresh for each case.
    const watch tasks(resource::task), buffers(resource::buffer);
    expect_model<T>('N', 'N', {c.m, c.n, 2}, 2, 3);
    EXPECT_EQ(tasks.requests(), c.tasks) << words(c.m, c.n);
    EXPECT_EQ(buffers.requests(), 0);
  }
}

TYPED_TEST(Gemm, SerialLoopsRoundInTheirOrder) {
  using T = TypeParam;
  constexpr long n = 8;
  const auto A = random_fractions<T>(n * n), B = random_fractions<T>(n * n);
  const T alpha = random_fractions<T>(1)[0], beta = random_fractions<T>(1)[0];
  for (const char transa : {'N', 'T'}) {
    std::vector<T> C = random_fractions<T>(n * n), expected = C;
    for (long j = 0; j < n; ++j) {
      for (long i = 0; i < n; ++i) {
        // Both forms begin with the rounded beta * C. 'N' then fuses in one column of A after
        // another, with alpha already multiplied into B. 'T' first sums the dot product from zero
        // and applies alpha once at the end.
        T c = product(beta, C[i + j * n]), sum{};
        for (long l = 0; l < n; ++l) {
          if (transa == 'N') c = fused(product(alpha, B[l + j * n]), A[i + l * n], c);
          sum = fused(A[l + i * n], B[l + j * n], sum);
        }
        expected[i + j * n] = transa == 'N' ? c : fused(alpha, sum, c);
      }
    }
    call(gemm<T>, transa, 'N', n, n, n, alpha, A.data(), n, B.data(), n, beta, C.data(), n);
    EXPECT_TRUE(has_bits(C, expected)) << transa;
  }
}

TYPED_TEST(Gemm, OnlyTheSerialColumnUpdatesSkipAZeroOfB) {
  using T = TypeParam;
  // Infinity times zero is NaN, so C stays 5 only if the update is skipped. The zeros are
  // negative, which must make no difference, and a depth of 9 goes past the serial limit.
  const std::vector<T> A(9, std::numeric_limits<real_of<T>>::infinity()), B(9, -T());
  const struct {
    char transa, transb;
    long k;
    bool skips;
  } cases[] = {
      {'N', 'N', 8, true}, {'N', 'C', 8, true}, {'T', 'N', 8, false}, {'N', 'N', 9, false}};
  for (const auto& [transa, transb, k, skips] : cases) {
    T c = 5;
    // op(A) is 1 by k and op(B) is k by 1, so a stored row needs a leading dimension of 1 and a
    // stored column one of k.
    call(gemm<T>, transa, transb, 1, 1, k, 2, A.data(), transa == 'N' ? 1 : k, B.data(),
         transb == 'N' ? k : 1, 1, &c, 1);
    EXPECT_TRUE(skips ? c == T(5) : std::isnan(std::real(c))) << words(transa, transb, k);
  }
}

// Beta comes first. Then each depth block adds to a whole tile in place, and to a cut one its
// finished product.
TEST(GemmTasks, RoundBlockByBlock) {
  const scoped_contexts one(1);
  const auto [MR, NR] = tile<double>();
  // One row and one column more than a tile give one whole tile and three cut ones. The depth
  // makes three blocks, the last of them 3 deep.
  const long KC = blocking<double>().k, m = MR + 1, n = NR + 1, k = 2 * KC + 3;
  const auto A = random_fractions<double>(m * k), B = random_fractions<double>(k * n);
  const double alpha = 0.3, beta = 0.7;
  std::vector<double> C = random_fractions<double>(m * n), expected = C;
  for (long j = 0; j < n; ++j) {
    for (long i = 0; i < m; ++i) {
      double& c = expected[i + j * m] *= beta;
      const bool whole = i < MR && j < NR;
      for (long p = 0; p < k; p += KC) {
        // Outside the Cortex-A57 set, a whole tile continues the chain from C itself. All other
        // cases start from zero, so their sum is rounded before it meets C.
        double sum = whole && !on_a57_kernels() ? c : 0;
        for (long l = p; l < std::min(k, p + KC); ++l)
          sum = std::fma((on_a57_kernels() ? 1 : alpha) * A[i + l * m], B[l + j * k], sum);
        // This set applies alpha after the sum: fused with C in a whole tile, but rounded twice in
        // a cut one.
        if (on_a57_kernels())
          c = whole ? std::fma(alpha, sum, c) : alpha * sum + c;
        else
          c = whole ? sum : sum + c;
      }
    }
  }
  call(dgemm, 'N', 'N', m, n, k, alpha, A.data(), m, B.data(), k, beta, C.data(), m);
  EXPECT_TRUE(has_bits(C, expected));
}

// The three matrices lie one below the other in the columns of a sparse mapping.
TEST(GemmOffsets, ReachBeyondThirtyTwoBits) {
  // Some leading dimensions do not fit in 32 bits themselves. Others do, but their offsets do not:
  // with 1L << 29, column 4 already starts at 2^31. Orders 2 and 8 take the serial path, 9 and 35
  // the tasks.
  const struct {
    long n, ld;
  } cases[] = {{2, (1L << 32) + 5}, {8, 1L << 29}, {9, (1L << 31) + 5}, {35, 1L << 27}};
  for (const auto [n, ld] : cases) {
    const auto memory = guarded_memory(n * ld * sizeof(float));
    float *const A = static_cast<float*>(memory.get()), *const B = A + n, *const C = B + n;
    for (const char trans : {'N', 'T'}) {
      const matrix a = random<float>(n, n), b = random<float>(n, n), c = random<float>(n, n);
      for (long j = 0; j < n; ++j)
        for (long i = 0; i < n; ++i)
          A[i + j * ld] = a(i, j).re, B[i + j * ld] = b(i, j).re, C[i + j * ld] = c(i, j).re;
      call(sgemm, trans, trans, n, n, n, 2, A, ld, B, ld, 3, C, ld);

      const matrix expected = 2 * (op(trans, a) * op(trans, b)) + 3 * c;
      for (long j = 0; j < n; ++j)
        for (long i = 0; i < n; ++i)
          ASSERT_EQ(C[i + j * ld], expected(i, j).re) << words(trans, n, i, j);
    }
  }
}

TYPED_TEST(Gemm, ReportsTheFirstInvalidArgument) {
  using T = TypeParam;
  // Most rows break several rules at once, and the lowest argument number must win: the first has
  // bad transa, transb and m, and reports 1. Leading dimensions are checked before the quick
  // return, so m = 0 with lda = 0 still reports 8. With 'T', A has k rows, so k = 3 with lda = 2
  // is an error although m is 2.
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
