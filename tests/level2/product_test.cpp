/*
 * Runs the matrix-vector products on two kinds of operands. `instance` compares whole results with
 * the model, while `fractions` allows a comparison bit for bit, or has zeros, NaN and infinities
 * planted in it to show which products are left out. The rounding test rebuilds y element by
 * element with `row_by_definition`, which reads the same operands that run() overwrites, so it has
 * to finish first. The order of additions it fixes depends on the routine, the triangle and the
 * split of the rows into tasks.
 */
#include <algorithm>

#include "routines.h"

namespace zupra::test {
namespace {

template <class T>
class Product : public testing::Test {};
TYPED_TEST_SUITE(Product, all_types, );

struct shape {
  long m, n, kl, ku;
};

TYPED_TEST(Product, MatchesTheModel) {
  using T = TypeParam;
  // Bands that are a diagonal, narrow, wider than a slice, wider than the matrix, or end early.
  const shape shapes[] = {{1, 1, 0, 0},   {8, 8, 8, 2},     {7, 5, 1, 20},   {9, 1, 0, 0},
                          {1, 9, 2, 3},   {3, 2, 9, 0},     {9, 9, 0, 0},    {41, 14, 2, 1},
                          {13, 38, 1, 3}, {45, 43, 19, 25}, {27, 29, 40, 31}};
  const number alpha = scalar<T>(2, -1), beta = scalar<T>(-3, 2);
  for (const auto [m, n, kl, ku] : shapes) {
    for (const problem& p : problems(products, m, n, kl, ku)) {
      for (const auto& [incx, incy] : increments) {
        const instance<T> c(p.with_increments(incx, incy));
        c.run(alpha, beta);
        EXPECT_TRUE(c.Y.holds(c.expected(alpha, beta))) << c.p;
        EXPECT_TRUE(c.A.unchanged() && c.X.unchanged()) << c.p;
      }
    }
  }
}

TYPED_TEST(Product, ReadsNothingThatAZeroScalarMultiplies) {
  using T = TypeParam;
  // Scalars whose real parts alone would pass for 0 and 1.
  const number alpha = is_complex<T> ? number(0, 1) : 2, beta = is_complex<T> ? number(1, 1) : 2;
  for (const long n : {6, 21}) {
    for (const problem& p : problems(products, n + 2, n, 2, 3)) {
      for (const long inc : {1, -2}) {
        const instance<T> c(p.with_increments(inc, inc));
        SCOPED_TRACE(words(c.p));
        // A and x share one buffer of NaN, since neither may be read when alpha is 0. A single
        // read would spoil beta * y.
        std::vector<T> unread(c.A.ld() * p.m, not_a_number<T>);
        run<T>(c.p, 0, unread.data(), c.A.ld(), unread.data(), as<T>(beta), c.Y.data());
        EXPECT_TRUE(c.Y.holds(beta * c.y));

        for (const number a : {number(0), alpha}) {
          for (const auto& place : layout::vector(p.y_length(), inc).places)
            c.Y.data()[place.offset] = not_a_number<T>;
          c.run(a, 0);
          EXPECT_TRUE(c.Y.holds(c.expected(a, 0)));
        }
        // y still holds alpha * A * x from the last pass above, so adding the same product with
        // beta 1 doubles it. This needs alpha to stay last in that list.
        c.run(alpha, 1);
        EXPECT_TRUE(c.Y.holds(number(2) * c.expected(alpha, 0)));
      }
    }
  }
}

// In a symmetric matrix the column also stands for row j, which does see it.
TYPED_TEST(Product, SkipsAColumnWhoseFactorIsZero) {
  using T = TypeParam;
  for (const long n : {7, 21, 45}) {
    // Bandwidths of n let the band cover the whole matrix, so the band routines meet the spoilt
    // column too.
    for (const problem& p : problems(products, n, n, n, n)) {
      // The second becomes zero only with alpha.
      for (const T factor : {-T(), T(std::numeric_limits<real_of<T>>::denorm_min())}) {
        const long j = n / 2;
        fractions<T> clean(p);
        // A quarter of the smallest subnormal rounds to zero, so alpha * x[j] vanishes although
        // x[j] does not.
        clean.alpha = 0.25;
        clean.x[j] = factor;
        fractions<T> spoilt = clean;
        for (long i = 0; i < n; ++i)
          if (i != j) spoilt.a(i, j) = not_a_number<T>;
        clean.run();
        spoilt.run();
        // Without transposition, column j meets only x[j] and is skipped. Transposed, y[j] is the
        // sum over that column, so the NaN must arrive. Afterwards y[j] is made equal, to compare
        // the other elements.
        EXPECT_EQ(std::isnan(std::real(spoilt.y[j])), !p.has('N')) << p;
        spoilt.y[j] = clean.y[j];
        EXPECT_TRUE(has_bits(spoilt.y, clean.y)) << p;
      }
    }
  }
}

TYPED_TEST(Product, GemvLooksAtXBeforeItMultipliesByAlpha) {
  using T = TypeParam;
  fractions<T> f({GEMV, 'N', 20, 9});
  // Infinity times the zeros of x would be NaN, so y keeps its bits only if x[j] is tested first.
  f.alpha = std::numeric_limits<real_of<T>>::infinity();
  f.beta = 1;
  f.x.assign(9, T());
  const std::vector<T> before = f.y;
  f.run();
  EXPECT_TRUE(has_bits(f.y, before));
}

// Multiplying by (1, 0) would turn the other part of an infinite element into NaN.
TEST(ComplexProduct, DoesNotMultiplyByABetaOfOne) {
  for (const long n : {7, 21}) {
    for (const problem& p : problems(products, n, n, 2, 3)) {
      for (const long inc : {1, -2}) {
        fractions<cdouble> f(p.with_increments(inc, inc));
        f.beta = 1;
        f.y[n / 2] = std::numeric_limits<double>::infinity();
        f.run();
        EXPECT_TRUE(std::isinf(f.y[n / 2].real()) && std::isfinite(f.y[n / 2].imag())) << f.p;
      }
    }
  }
}

// Element i of a product, one rounding after another, for the task with the rows [r0, r1).
template <class T>
class row_by_definition {
 public:
  row_by_definition(fractions<T>& f, long i) : f_(f), p_(f.p), i_(i), y_(product(f.beta, f.y[i])) {}

  // The slice [r0, r1) holds i, and y_ accumulates, so an object serves for one call. Elements
  // stored in row i come through add_columns(), mirrored ones from column i through a sum. For a
  // lower SYMV with i = 30 and the slice [25, 49) of 73 rows, the order is columns 25 to 29, the
  // diagonal, the sums over 31 to 48 and 49 to 72, then columns 0 to 24.
  T value(long r0, long r1, bool in_task) {
    const long i = i_, n = p_.n;
    if (p_.is_general() && !p_.has('N')) {
      add_sum(0, p_.m);
    } else if (p_.what == GBMV && in_task) {
      add_columns(i + 1, n), add_columns(0, std::min(n, i + 1));
    } else if (p_.is_general()) {
      add_columns(0, n);
    } else if (p_.what == SYMV && p_.has('U')) {
      add_diagonal_with_sum(r0, i), add_columns(i + 1, n), add_sum(0, r0);
    } else if (p_.what == SYMV) {
      add_columns(r0, i), add_diagonal(), add_sum(i + 1, r1), add_sum(r1, n), add_columns(0, r0);
    } else if (p_.what == SBMV && p_.has('U') && in_task) {
      add_sum(0, i), add_diagonal(), add_columns(i + 1, n);
    } else if (p_.has('U')) {
      add_diagonal_with_sum(0, i), add_columns(i + 1, n);
    } else if (p_.what == SPMV) {
      add_columns(r0, i), add_diagonal_with_sum(i + 1, n), add_columns(0, r0);
    } else {
      add_columns(0, i), add_diagonal_with_sum(i + 1, n);
    }
    return y_;
  }

 private:
  bool in_band(long i, long j) const {
    return !p_.is_band() || (i - j <= p_.kl && j - i <= (p_.what == GBMV ? p_.ku : p_.kl));
  }

  // Conjugates for every option but 'T'. A triangle's option is 'U' or 'L', so its mirrored
  // elements are conjugated as well.
  T sum(long begin, long end) const {
    T s{};
    for (long k = begin; k < end; ++k)
      if (in_band(k, i_)) s = fused(conjugate_if(!p_.has('T'), f_.a(k, i_)), f_.x[k], s);
    return s;
  }

  // Only the real part of the diagonal counts, so each part of alpha * x[i] is multiplied by a
  // real number and rounded once with c.
  T plus_diagonal(T c) const {
    const T t = product(f_.alpha, f_.x[i_]);
    const auto d = std::real(f_.a(i_, i_));
    if constexpr (is_complex<T>)
      return {std::fma(t.real(), d, c.real()), std::fma(t.imag(), d, c.imag())};
    else
      return std::fma(t, d, c);
  }

  // Here alpha * x[j] is rounded before it meets the element, whereas add_sum() applies alpha once
  // to a finished sum.
  void add_columns(long begin, long end) {
    for (long j = begin; j < end; ++j)
      if (in_band(i_, j)) y_ = fused(product(f_.alpha, f_.x[j]), f_.a(i_, j), y_);
  }
  void add_sum(long begin, long end) { y_ = fused(f_.alpha, sum(begin, end), y_); }
  void add_diagonal() { y_ = plus_diagonal(y_); }
  // The diagonal and the scaled sum are joined first and reach y_ in one addition, which can round
  // differently from adding them in turn.
  void add_diagonal_with_sum(long begin, long end) {
    y_ += plus_diagonal(product(f_.alpha, sum(begin, end)));
  }

  fractions<T>& f_;
  const problem& p_;
  const long i_;
  T y_;
};

TYPED_TEST(Product, RoundsInItsFixedOrder) {
  using T = TypeParam;
  // Three contexts cut 72 + 1 rows at 24 and 48, and give the odd row to the first slice.
  const long cuts[] = {0, 25, 49, 73};
  const shape shapes[] = {{8, 8, 4, 2}, {73, 73, 2, 3}, {73, 73, 36, 24}, {73, 73, 30, 50}};
  for (const auto [m, n, kl, ku] : shapes) {
    for (const problem& p : problems(products, m, n, kl, ku)) {
      for (const auto& [incx, incy] : {std::pair(1, 1), {1, -2}, {-3, 1}, {2, 2}}) {
        fractions<T> f(p.with_increments(incx, incy));
        std::vector<T> expected;
        for (long i = 0; i < n; ++i) {
          // The first cut above i ends its slice: i = 30 gives 49, with 25 before it. For n = 8
          // the end 25 is lowered to 8.
          const long* const end = std::upper_bound(cuts, cuts + 4, i);
          expected.push_back(row_by_definition(f, i).value(end[-1], std::min(*end, n), n > 8));
        }
        f.run();
        EXPECT_TRUE(has_bits(f.y, expected)) << f.p;
      }
    }
  }
}

}  // namespace
}  // namespace zupra::test
