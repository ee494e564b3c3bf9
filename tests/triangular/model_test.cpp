// What the routines compute, and what they refuse.

#include <limits>

#include "problem.h"

namespace zupra::test {
namespace {

template <class T>
class Triangular : public testing::Test {};
// The empty last argument keeps compilers from warning about a variadic macro without arguments.
TYPED_TEST_SUITE(Triangular, all_types, );

TYPED_TEST(Triangular, MatchesTheModel) {
  // Around the limits of n and k for the serial path and for a serial step, then uneven slices.
  const std::pair<long, long> sizes[] = {{0, 0}, {1, 0},  {5, 2},  {8, 8},  {8, 9},   {3, 20},
                                         {9, 0}, {10, 8}, {10, 9}, {29, 3}, {45, 19}, {70, 69}};
  for (const auto& [n, k] : sizes) {
    for (const long incx : {1, 2, -1, -3}) {
      for (const char diag : {'N', 'U'}) {
        for_each_problem(diag, n, k, incx, [](problem p) {
          // Lower-case options ride along with one increment, which spares another loop. The
          // problem is passed by value, so the change ends with this call.
          if (p.incx == 2)
            for (char* option : {&p.uplo, &p.trans, &p.diag}) *option = std::tolower(*option);
          EXPECT_TRUE(trial<TypeParam>(p).succeeds());
        });
      }
    }
  }
}

// A has ones on and beside its diagonal, so the model is one addition per element.
TYPED_TEST(Triangular, BandSolvesOnBothSidesOfTheGatherLimit) {
  using T = TypeParam;
  // At this n, an x with gaps is copied to contiguous memory and back, which makes three tasks;
  // one element more, and the solve works in place as one task. An x without gaps needs no copy at
  // the limit either.
  const long limit = pick<T>(261119, 130559, 130559, 65279);
  // With k = 1 and a leading dimension of 2, each column is its diagonal element and one
  // neighbour. The size fits the largest n below.
  const std::vector<T> A(2 * (limit + 1), 1);
  const scoped_contexts one(1);
  const struct {
    long n;
    char uplo, trans;
    long incx, tasks;
  } cases[] = {
      {limit, 'U', 'N', -2, 3}, {limit + 1, 'U', 'N', -2, 1}, {limit + 1, 'L', 'T', 2, 1},
      {limit, 'L', 'N', 1, 1},  {limit + 1, 'U', 'C', -1, 1},
  };
  for (const auto& c : cases) {
    const problem p{job::solve, form::band, c.uplo, c.trans, 'N', c.n, 1, c.incx};
    // The column of the other nonzero in row i of op(A), relative to i: to the right for upper
    // without transposition or lower with it, otherwise to the left.
    const long neighbour = (c.uplo == 'U') == (c.trans == 'N') ? 1 : -1;
    const matrix x = random<T>(c.n);
    // The row at the end without a neighbour keeps b = x. For neighbour 1, x = 1, 2, 3 gives b =
    // 3, 5, 3.
    matrix b = x;
    for (long i = 0; i < c.n; ++i)
      if (i + neighbour >= 0 && i + neighbour < c.n) b(i) = x(i) + x(i + neighbour);
    const operand<T> X(b, c.incx);
    const watch tasks(resource::task);
    p.run(A.data(), 2, X.data());
    EXPECT_TRUE(X.holds(x)) << p.name();
    EXPECT_EQ(tasks.requests(), c.tasks) << p.name();  // the solve, and a copy each way
  }
}

TYPED_TEST(Triangular, WithoutTranspositionTheColumnOfAZeroIsNotRead) {
  using T = TypeParam;
  // With k = 11, the band is wider than the smaller matrix and narrower than the larger one.
  for (const long n : {6, 40}) {
    for_each_problem('N', n, 11, 1, [](const problem& p) {
      if (p.trans != 'N') return;
      // The identity, but for NaN in the columns of x's zeros.
      const auto is_skipped = [](long j) { return j % 3 == 1; };
      // Multiplying by the identity and solving with it both leave x as it was, so one expected
      // result serves both jobs. A NaN that is read spoils it, even when multiplied by zero.
      matrix identity(p.n, p.n), x(p.n, 1);
      for (long j = 0; j < p.n; ++j) {
        identity(j, j) = 1;
        x(j) = is_skipped(j) ? 0 : is_complex<T> ? number(0, j + 1) : number(j + 1);
      }
      const layout where = p.matrix_layout();
      const operand<T> A(identity, where), X(x, 1);
      for (const layout::place& place : where.places)
        if (is_skipped(place.j))
          A.data()[place.offset] = std::numeric_limits<real_of<T>>::quiet_NaN();
      p.run(A.data(), A.ld(), X.data());
      EXPECT_TRUE(X.holds(x));
    });
  }
}

TYPED_TEST(Triangular, AZeroOnTheDiagonalIsNotDetected) {
  using T = TypeParam;
  for_each_problem('N', 1, 0, 1, [](const problem& p) {
    if (p.what != job::solve) return;
    const T zero = 0;
    T x = 1;
    EXPECT_EQ(messages_of([&] { p.run(&zero, 1, &x); }), "");
    // A real 1 / 0 is infinite. The complex division scales by the ratio of the divisor's parts,
    // here 0 / 0, and so gives NaN.
    EXPECT_TRUE(is_complex<T> ? std::isnan(REAL(x)) : std::isinf(REAL(x)));
  });
}

// Either branch would overflow on the other's divisor, and the schoolbook formula on both.
TEST(ComplexDivision, ScalesByTheLargerPartOfTheDivisor) {
  // The square of 2^100 is beyond the range of float. The ratio small / big, 2^-200, underflows to
  // zero, so the quotients are exact: (3 + 2i) / i = 2 - 3i.
  const float big = 0x1p100, small = 0x1p-100;
  const struct {
    char trans;
    cfloat divisor, quotient;
  } cases[] = {
      {'N', {big, small}, {3, 2}},  {'N', {small, big}, {2, -3}},  {'T', {small, -big}, {-2, 3}},
      {'C', {small, big}, {-2, 3}}, {'C', {big, big}, {0.5, 2.5}},
  };
  for (const auto& c : cases) {
    cfloat x(3 * big, 2 * big);
    call(ctrsv, 'U', c.trans, 'N', 1, c.divisor, 1, &x, 1);
    EXPECT_EQ(x, c.quotient) << words(c.trans, c.divisor);
  }
}

TYPED_TEST(Triangular, ReportsTheFirstInvalidArgument) {
  using T = TypeParam;
  const long most = std::numeric_limits<long>::max();
  // Each row puts right what earlier rows reported and leaves later arguments wrong, so the number
  // shows which check comes first. The leading dimension must be at least 1 even for n = 0, and at
  // least k + 1 for a band, also when k is the largest long and k + 1 would overflow.
  const struct {
    char uplo, trans, diag;
    long n, k, lda, incx;
    int numbers[3];  // for each storage form, or 0 to skip it
  } cases[] = {
      {'X', 'X', 'X', -1, -1, 0, 0, {1, 1, 1}}, {'U', 'U', 'X', -1, -1, 0, 0, {2, 2, 2}},
      {'L', 'T', 'T', -1, -1, 0, 0, {3, 3, 3}}, {'U', 'C', 'U', -1, -1, 0, 0, {4, 4, 4}},
      {'U', 'N', 'N', 0, -1, 0, 0, {6, 7, 5}},  {'U', 'N', 'N', 0, 0, 0, 1, {6, 0, 7}},
      {'L', 'N', 'N', 3, 2, 2, 0, {6, 7, 7}},   {'L', 'N', 'N', 3, most, 2, 1, {6, 0, 7}},
      {'U', 'N', 'N', 3, 2, 3, 0, {8, 7, 9}},   {'U', 'N', 'N', 0, 0, 1, 0, {8, 7, 9}},
  };
  const operand<T> X(random<T>(3), 1);
  for (const job what : jobs) {
    for (const auto& c : cases) {
      for (int f = 0; f < 3; ++f) {
        if (c.numbers[f] == 0) continue;
        const problem p{what, forms[f], c.uplo, c.trans, c.diag, c.n, c.k, c.incx};
        // The matrix is null, so the arguments must be refused before any element is read.
        EXPECT_EQ(messages_of([&] { p.run<T>(nullptr, c.lda, X.data()); }),
                  argument_error(p.routine(), c.numbers[f]));
        EXPECT_TRUE(X.unchanged());
      }
    }
  }
}

}  // namespace
}  // namespace zupra::test
