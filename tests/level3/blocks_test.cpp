// Where the blocks are cut, and in which order their products are added, shows only in the last
// bits. So a large call is compared with the one-block calls and multiplies that it is made of.

#include "level3/routines.h"
#include "support/order.h"

namespace zupra::test {
namespace {

// The blocks are walked alike for every type.
using T = cdouble;
const T alpha(0.7, -0.3), beta(-0.6, 0.9);

// Above 8, so that no multiply is small enough for the serial loops.
constexpr long lines = 9;

// A square matrix A, and matrices B and C of `lines` columns if A is on the left, else rows.
struct problem {
  bool left;
  long order;
  long m = left ? order : lines, n = left ? lines : order;
  std::vector<T> A = random_fractions<T>(order * order), B = random_fractions<T>(m * n);
  std::vector<T> C = random_fractions<T>(m * n), expected = C;

  char side() const { return left ? 'L' : 'R'; }
  long rows(range part) const { return left ? part.size() : m; }
  long cols(range part) const { return left ? n : part.size(); }
  T* a(long i, long j) { return &A[i + j * order]; }
  T* at(std::vector<T>& X, range part) const { return &X[part.begin * (left ? 1 : m)]; }

  // The part `to` of the expected result becomes `kept` times itself, plus `added` times what the
  // part `from` of X contributes to it in the product with A.
  void couple(range to, T kept, T added, std::vector<T>& X, range from) {
    if (to.empty() || from.empty()) return;
    if (left)
      call(zgemm, 'N', 'N', to.size(), n, from.size(), added, a(to.begin, from.begin), order,
           at(X, from), m, kept, at(expected, to), m);
    else
      call(zgemm, 'N', 'N', m, to.size(), from.size(), added, at(X, from), m,
           a(from.begin, to.begin), order, kept, at(expected, to), m);
  }
};

TEST(Blocks, AProductAddsTheStripBeforeItsBlockAndThenTheOneAfter) {
  for (const bool left : {true, false})
    for (const char uplo : {'U', 'L'}) {
      problem p{left, 387};
      for (long j = 0; j < p.order; ++j)
        for (long i = 0; i < j; ++i) *p.a(i, j) = conjugate(*p.a(j, i));
      const auto multiply = [&](range part, std::vector<T>& C) {
        call(zhemm, p.side(), uplo, p.rows(part), p.cols(part), alpha, p.a(part.begin, part.begin),
             p.order, p.at(p.B, part), p.m, beta, p.at(C, part), p.m);
      };
      for (const range block : {range{0, 128}, range{128, 256}, range{256, p.order}}) {
        multiply(block, p.expected);
        p.couple(block, 1, alpha, p.B, {0, block.begin});
        p.couple(block, 1, alpha, p.B, {block.end, p.order});
      }
      multiply({0, p.order}, p.C);
      EXPECT_TRUE(has_bits(p.C, p.expected)) << words(left, uplo);
    }
}

TEST(Blocks, ARank2KStripTakesBetaWithItsFirstProduct) {
  constexpr long n = 131, block = 64;
  const std::vector<T> A = random_fractions<T>(n * lines), B = random_fractions<T>(n * lines);
  for (const char uplo : {'U', 'L'}) {
    std::vector<T> C = random_fractions<T>(n * n), expected = C;
    const auto update = [&](range part, std::vector<T>& X) {
      call(zsyr2k, uplo, 'N', part.size(), lines, alpha, &A[part.begin], n, &B[part.begin], n, beta,
           &X[part.begin * (n + 1)], n);
    };
    range rows{0, block}, cols{block, n};
    update(rows, expected);
    update(cols, expected);
    if (uplo == 'L') std::swap(rows, cols);
    for (const auto& [X, Y, kept] : {std::tuple(&A, &B, beta), std::tuple(&B, &A, T(1))})
      call(zgemm, 'N', 'T', rows.size(), cols.size(), lines, alpha, X->data() + rows.begin, n,
           Y->data() + cols.begin, n, kept, &expected[rows.begin + cols.begin * n], n);
    update({0, n}, C);
    EXPECT_TRUE(has_bits(C, expected)) << uplo;
  }
}

TEST(Blocks, AWalkAlongATriangleEndsWithThePartialBlock) {
  const scoped_contexts one_panel(1);
  for (const bool solve : {false, true})
    for (const bool left : {true, false})
      for (const char uplo : {'U', 'L'}) {
        const long size = 4 * (left ? tile<T>().NR : tile<T>().MR);
        problem p{left, 2 * size + 3};
        const auto apply = [&](range part, T scale, std::vector<T>& X) {
          call(solve ? ztrsm : ztrmm, p.side(), uplo, 'N', 'N', p.rows(part), p.cols(part), scale,
               p.a(part.begin, part.begin), p.order, p.at(X, part), p.m);
        };
        const bool forwards = (left == (uplo == 'U')) != solve;
        const auto along = [&](long begin, long end) {
          return forwards ? range{begin, end} : range{p.order - end, p.order - begin};
        };
        for (const range step : {range{0, size}, range{size, 2 * size}, range{2 * size, p.order}}) {
          const range block = along(step.begin, step.end), rest = along(step.end, p.order);
          const T scale = solve && step.begin > 0 ? 1 : alpha;
          apply(block, scale, p.expected);
          if (solve)
            p.couple(rest, scale, -1, p.expected, block);
          else
            p.couple(block, 1, alpha, p.expected, rest);
        }
        apply({0, p.order}, alpha, p.C);
        EXPECT_TRUE(has_bits(p.C, p.expected)) << words(solve, left, uplo);
      }
}

}  // namespace
}  // namespace zupra::test
