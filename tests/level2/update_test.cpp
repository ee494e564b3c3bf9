/*
 * Runs the rank-1 and rank-2 updates against the model and, bit for bit, against by_definition(),
 * which applies the terms to the stored places one after another. That function works on a copy of
 * the operands, so a test can call it first and still hand the routine the old matrix. The other
 * tests put zeros, infinities and NaN into x and y to show which terms are left out.
 */
#include "routines.h"

namespace zupra::test {
namespace {

template <class T>
class Update : public testing::Test {};
TYPED_TEST_SUITE(Update, all_types, );

// The imaginary parts of a Hermitian diagonal go in as NaN, and come out as 0.
TYPED_TEST(Update, MatchesTheModel) {
  using T = TypeParam;
  const std::pair<long, long> shapes[] = {{1, 1}, {8, 8}, {9, 1}, {1, 9}, {37, 14}, {13, 38}};
  for (const auto& [m, n] : shapes) {
    for (const problem& p : problems(updates, m, n)) {
      for (const auto& [incx, incy] : increments) {
        // An alpha of (0, -1) has a zero real part without being zero. SYR and SPR take just the
        // real part, so for them it would be no update at all.
        const bool imaginary = is_complex<T> && incx < 0 && p.what != SYR && p.what != SPR;
        const number alpha = scalar<T>(imaginary ? 0 : 2, -1);
        const instance<T> c(p.with_increments(incx, incy));
        c.run(alpha);
        EXPECT_TRUE(c.A.holds(c.expected(alpha))) << c.p;
        EXPECT_TRUE(c.X.unchanged() && c.Y.unchanged()) << c.p;
      }
    }
  }
}

// The matrix after an update, one rounding after another. A term whose factor is zero is left out.
template <class T>
std::vector<T> by_definition(fractions<T> f) {
  const problem& p = f.p;
  const T alpha = p.is_general() || p.is_rank2() ? f.alpha : std::real(f.alpha);
  // A rank-1 update of a triangle uses x in the place of y.
  const std::vector<T>&x = f.x, &y = p.is_general() || p.is_rank2() ? f.y : f.x;
  for (const auto& [i, j, offset] : p.storage().places) {
    const T t1 = product(conjugate_if(p.what != GER, y[j]), alpha);
    const T t2 = p.is_rank2() ? conjugate(product(x[j], alpha)) : T();
    T& a = f.a(i, j);
    // A Hermitian diagonal loses its imaginary part even if both factors are zero, and its two
    // real products are added together before they reach a.
    if (is_complex<T> && !p.is_general() && i == j) {
      a = std::real(a);
      if (t1 != T() || t2 != T()) a += std::real(product(x[j], t1)) + std::real(product(y[j], t2));
    } else {
      if (t1 != T()) a = fused(t1, x[i], a);
      if (t2 != T()) a = fused(t2, y[i], a);
    }
  }
  return f.elements;
}

TYPED_TEST(Update, RoundsInItsFixedOrder) {
  using T = TypeParam;
  for (const long n : {8, 37}) {
    for (const problem& p : problems(updates, n, n)) {
      for (const auto& [incx, incy] : {std::pair(1, 1), {-2, 1}, {2, -3}}) {
        fractions<T> f(p.with_increments(incx, incy));
        const std::vector<T> expected = by_definition(f);
        f.run();
        EXPECT_TRUE(has_bits(f.elements, expected)) << f.p;
      }
    }
  }
}

// Adding a zero multiple of a vector would turn -0 into +0, and an infinity into NaN.
TYPED_TEST(Update, LeavesAColumnWhoseFactorsAreZero) {
  using T = TypeParam;
  const T infinite = std::numeric_limits<real_of<T>>::infinity();
  for (const long n : {7, 37}) {
    for (const problem& p : problems(updates, n, n)) {
      // The second becomes zero only with alpha.
      for (const T factor : {-T(), T(std::numeric_limits<real_of<T>>::denorm_min())}) {
        const long j = n / 2;
        fractions<T> f(p);
        f.alpha = 0.25;
        // Times a zero factor, the infinities at both ends would make NaN in column j, whichever
        // triangle is stored.
        f.x[0] = f.x[n - 1] = f.y[0] = f.y[n - 1] = infinite;
        f.x[j] = f.y[j] = factor;
        std::vector<T> column(n, -T());
        if (is_complex<T>) column[j] -= 1;
        std::copy(column.begin(), column.end(), &f.a(0, j));
        f.run();
        // The imaginary -0 of a Hermitian diagonal still becomes +0, because it is cleared in a
        // skipped column too.
        if (!p.is_general()) column[j] = std::real(column[j]);
        EXPECT_TRUE(has_bits({&f.a(0, j), &f.a(0, j) + n}, column)) << p;
      }
    }
  }
}

TYPED_TEST(Update, LeavesOutTheHalfOfARank2UpdateWhoseFactorIsZero) {
  using T = TypeParam;
  for (const long n : {7, 37}) {
    for (const problem& p : problems({SYR2, SPR2}, n, n)) {
      const long j = n / 2;
      fractions<T> f(p);
      f.x[0] = f.x[n - 1] = not_a_number<T>;
      // This removes the term with x[i], and with it the NaN, while the term y[i] * conj(alpha *
      // x[j]) stays. Other columns may hold NaN, so just column j is compared.
      f.y[j] = 0;
      const std::vector<T> expected = by_definition(f);
      f.run();
      EXPECT_TRUE(
          has_bits<T>({&f.a(0, j), &f.a(0, j) + n}, {&expected[j * n], &expected[j * n] + n}))
          << p;
    }
  }
}

// As the complex number (2, 0), alpha would turn the infinity into NaN.
TEST(HermitianUpdate, ScalesByItsRealAlphaPartByPart) {
  const double infinite = std::numeric_limits<double>::infinity();
  for (const long n : {7, 37}) {
    for (const problem& p : problems({SYR, SPR}, n, n)) {
      fractions<cdouble> f(p);
      f.alpha = 2;
      f.x[3] = infinite;
      f.run();
      // Equality with a plain double also demands an imaginary part of zero.
      EXPECT_EQ(f.a(3, 3), infinite) << p;
    }
  }
}

}  // namespace
}  // namespace zupra::test
