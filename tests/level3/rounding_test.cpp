// The serial loops work on many elements at once. Each element must still get, bit for bit, what
// the plain loops below give it: the same order, the same fused steps, the same zeros skipped.

#include "level3/routines.h"

namespace zupra::test {
namespace {

// More lines than any type takes at once, and more depth than is fetched at once.
constexpr long many = 70, few = 7, deep = 35;

// Fractions. If `awkward`, with many zeros of either sign and a few infinities, which show where a
// product with zero is skipped.
template <class T>
struct square {
  // Of 80 lots, one gives infinity and 25 give a zero, positive if the lot is odd. Two clear the
  // real part alone, which in a complex type leaves a number that must not pass for zero. The lot
  // -1 keeps the fraction.
  explicit square(bool awkward) {
    for (T& x : values) {
      const long lot = awkward ? random_between(0, 79) : -1;
      if (lot == 0) x = T(std::numeric_limits<real_of<T>>::infinity());
      if (lot >= 55) x = lot % 2 ? T() : -T();
      if (lot == 1 || lot == 2) x -= REAL(x);
    }
  }

  // Columns lie one after another, so `many` is the leading dimension in all the calls.
  T& operator()(long i, long j) { return values[i + j * many]; }
  T* data() { return values.data(); }

  std::vector<T> values = random_fractions<T>(many * many);
};

// Compares the whole square, so a write outside the intended part is found too. Any NaN matches
// any other, but the signs of zeros count.
template <class T>
testing::AssertionResult same_bits(const square<T>& actual, const square<T>& expected) {
  const auto same = [](auto x, auto y) {
    return std::isnan(x) ? std::isnan(y) : x == y && std::signbit(x) == std::signbit(y);
  };
  for (long p = 0; p < many * many; ++p) {
    const T x = actual.values[p], y = expected.values[p];
    if (!same(REAL(x), REAL(y)) || !same(IMAG(x), IMAG(y)))
      return testing::AssertionFailure()
             << "element " << p % many << ", " << p / many << " is " << x << ", off by " << x - y;
  }
  return testing::AssertionSuccess();
}

template <class T>
T fraction() {
  return random_fractions<T>(1)[0];
}

// Gives c - a * b, fused for real types. In complex ones the product is rounded before it is
// subtracted.
template <class T>
T mul_subtract(T a, T b, T c) {
  return is_complex<T> ? c - mul(a, b) : mul_add(-a, b, c);
}

// Step `done` of a walk over [0, n).
long nth(long done, long n, bool upwards) { return upwards ? done : n - 1 - done; }

// The rows of column j of a triangle, without the diagonal.
range beside_diagonal(bool upper, long j, long n) { return upper ? range{0, j} : range{j + 1, n}; }

// S is the type of a diagonal element, and the rank updates take beta in it. Tests keep references
// to the squares, which stay valid because for_all_cases() assigns new contents to the same
// objects.
template <class Twin>
class TwinRounding : public testing::Test {
 protected:
  using T = typename Twin::T;
  using Kind = std::conditional_t<Twin::hermitian, hermitian, symmetric>;
  using S = decltype(Kind::diagonal(T()));

  // Calls check(first option, upper, beta) with new matrices each time.
  template <class Check>
  void for_all_cases(Check check) {
    for (const bool awkward : {false, true})
      for (const bool option : {true, false})
        for (const bool upper : {true, false})
          for (const S beta : {fraction<S>(), S(0), S(1)}) {
            SCOPED_TRACE(words(awkward, option, upper, beta));
            // C and expected start alike. check() calls the routine on C and runs the plain loop
            // on expected, so places that neither should write must stay equal.
            A = square<T>(awkward), B = square<T>(awkward), expected = C = square<T>(awkward);
            check(option, upper, beta);
            EXPECT_TRUE(same_bits(C, expected));
          }
  }

  // Sets each element of the triangle to value(i, j, its old value).
  template <class Value>
  void expect_triangle(bool upper, long n, Value value) {
    for (long j = 0; j < n; ++j)
      for (long i = upper ? 0 : j; i < (upper ? j + 1 : n); ++i) {
        const T c = value(i, j, expected(i, j));
        expected(i, j) = i == j ? Kind::diagonal(c) : c;
      }
  }

  // A zero beta gives +0 without a look at c, which may be infinite, and a beta of 1 returns c as
  // it is.
  static T scaled(S beta, T c) { return is_zero(beta) ? T() : is_one(beta) ? c : mul(beta, c); }

  square<T> A{false}, B{false}, C{false}, expected{false};
};
TYPED_TEST_SUITE(TwinRounding, all_twins, );

TYPED_TEST(TwinRounding, Product) {
  using T = typename TypeParam::T;
  using Kind = typename TestFixture::Kind;
  auto &A = this->A, &B = this->B, &c = this->expected;
  const T alpha = fraction<T>();
  this->for_all_cases([&](bool left, bool upper, T beta) {
    const long m = left ? few : many, n = left ? many : few;
    call(TypeParam::choose(pick<T>(ssymm, dsymm, csymm, zsymm), pick<T>(0, 0, chemm, zhemm)),
         left ? 'L' : 'R', upper ? 'U' : 'L', m, n, alpha, A.data(), many, B.data(), many, beta,
         this->C.data(), many);
    // The first term of an element takes beta * old with it. A zero beta leaves old out, so an
    // infinity there cannot become NaN.
    const auto start = [&](T t, auto x, T old) {
      return is_zero(beta) ? mul(t, x) : mul_add(t, x, mul(beta, old));
    };
    for (long j = 0; j < n; ++j)
      for (long done = 0; done < m; ++done) {
        // On the left, step i also adds to the rows k beside the diagonal, which must already have
        // been started with beta. In an upper triangle k < i, so the walk begins at 0; in a lower
        // one k > i, so it begins at m - 1.
        const long i = nth(done, m, upper);
        if (left) {
          const T t = mul(alpha, B(i, j));
          T sum{};
          // One pass over the stored part of column i serves both halves: t carries B(i, j) to the
          // rows k, and sum collects from them for row i.
          for (auto [k, end] = beside_diagonal(upper, i, m); k < end; ++k) {
            c(k, j) = mul_add(t, A(k, i), c(k, j));
            sum = mul_add(B(k, j), Kind::mirror(A(k, i)), sum);
          }
          c(i, j) = mul_add(alpha, sum, start(t, Kind::diagonal(A(i, i)), c(i, j)));
          continue;
        }
        c(i, j) = start(mul(alpha, Kind::diagonal(A(j, j))), B(i, j), c(i, j));
        for (long k = 0; k < n; ++k) {
          // The comparison is true if A(k, j) is stored. For an upper triangle and j = 2, k = 1
          // reads A(1, 2), while k = 5 reads the mirror of A(2, 5).
          const T a = (k < j) == upper ? A(k, j) : Kind::mirror(A(j, k));
          if (k != j) c(i, j) = mul_add(mul(alpha, a), B(i, k), c(i, j));
        }
      }
  });
}

TYPED_TEST(TwinRounding, RankKUpdate) {
  using T = typename TypeParam::T;
  using S = typename TestFixture::S;
  using Kind = typename TestFixture::Kind;
  auto& A = this->A;
  const S alpha = fraction<S>();
  this->for_all_cases([&](bool notrans, bool upper, S beta) {
    // Upper takes n = 70 with k = 7 and lower n = 12 with k = 35, so one tests many rows and the
    // other great depth.
    const long n = upper ? many : 12, k = upper ? few : deep;
    call(TypeParam::choose(pick<T>(ssyrk, dsyrk, csyrk, zsyrk), pick<T>(0, 0, cherk, zherk)),
         upper ? 'U' : 'L', notrans ? 'N' : 'C', n, k, alpha, A.data(), many, beta, this->C.data(),
         many);
    this->expect_triangle(upper, n, [&](long i, long j, T old) {
      // Without transposition the terms go straight onto the scaled element, and one whose A(j, l)
      // is zero is skipped. Otherwise a whole sum is formed first, with no zeros skipped, and
      // alpha is applied once.
      T sum = notrans ? this->scaled(beta, old) : T();
      for (long l = 0; l < k; ++l) {
        if (!notrans)
          sum = mul_add(Kind::mirror(A(l, i)), A(l, j), sum);
        else if (!is_zero(A(j, l)))
          sum = mul_add(mul(alpha, Kind::mirror(A(j, l))), A(i, l), sum);
      }
      if (notrans) return sum;
      return is_zero(beta) ? mul(alpha, sum) : mul_add(alpha, sum, mul(beta, old));
    });
  });
}

TYPED_TEST(TwinRounding, Rank2KUpdate) {
  using T = typename TypeParam::T;
  using S = typename TestFixture::S;
  using Kind = typename TestFixture::Kind;
  auto &A = this->A, &B = this->B;
  const T alpha = fraction<T>(), mirrored = Kind::mirror(alpha);
  this->for_all_cases([&](bool notrans, bool upper, S beta) {
    const long n = upper ? 12 : many, k = upper ? deep : few;
    call(TypeParam::choose(pick<T>(ssyr2k, dsyr2k, csyr2k, zsyr2k), pick<T>(0, 0, cher2k, zher2k)),
         upper ? 'U' : 'L', notrans ? 'N' : 'C', n, k, alpha, A.data(), many, B.data(), many, beta,
         this->C.data(), many);
    this->expect_triangle(upper, n, [&](long i, long j, T old) {
      if (notrans) {
        T c = this->scaled(beta, old);
        // The two products are joined before they reach c, and are left out only if both factors
        // are zero. With a single zero, an infinity that meets it still makes NaN.
        for (long l = 0; l < k; ++l)
          if (!is_zero(A(j, l)) || !is_zero(B(j, l)))
            c += mul_add(B(i, l), Kind::mirror(mul(alpha, A(j, l))),
                         mul(A(i, l), mul(alpha, Kind::mirror(B(j, l)))));
        return c;
      }
      T first{}, second{};
      for (long l = 0; l < k; ++l) {
        first = mul_add(Kind::mirror(A(l, i)), B(l, j), first);
        second = mul_add(Kind::mirror(B(l, i)), A(l, j), second);
      }
      // Joins the two scaled sums without beta * old. That is the result for a zero beta, and on a
      // Hermitian diagonal it is added in one step. Elsewhere the sums are fused onto beta * old
      // in turn, which can round differently.
      const T both = mul_add(mirrored, second, mul(alpha, first));
      if (is_zero(beta)) return both;
      if (TypeParam::hermitian && i == j) return mul(beta, old) + both;
      return mul_add(mirrored, second, mul_add(alpha, first, mul(beta, old)));
    });
  });
}

// One line of B, of `few` elements, and the triangle that works on it.
template <class T>
struct line {
  bool left, upper, notrans, conjugated, unit;
  T alpha;
  square<T>& A;
  vector_view<T> b;

  // Takes stored indices even for a transposed A; the loops swap the roles of b[i] and b[j]
  // instead.
  T a(long i, long j) const { return conjugate_if(conjugated, A(i, j)); }

  void multiply() const {
    for (long done = 0; done < few; ++done) {
      // b is overwritten in place, so an element must be used before it is replaced. Left, 'N' and
      // upper runs from 0 to 6, and b[j] still has its old value when it is added to the elements
      // before it. Changing just the side, the triangle or the transposition reverses the walk.
      const long j = nth(done, few, left == notrans ? upper : !upper);
      const auto [begin, end] = beside_diagonal(upper, j, few);
      const T factor = unit ? alpha : mul(alpha, a(j, j));
      if (left && notrans) {
        // A zero b[j] keeps its sign and meets no infinity in column j. On the right, elements of
        // A are tested instead.
        if (is_zero(b[j])) continue;
        const T t = mul(alpha, b[j]);
        for (long i = begin; i < end; ++i) b[i] = mul_add(t, a(i, j), b[i]);
        b[j] = unit ? t : mul(t, a(j, j));
      } else if (left) {
        if (!unit) b[j] = mul(b[j], a(j, j));
        for (long i = begin; i < end; ++i) b[j] = mul_add(b[i], a(i, j), b[j]);
        b[j] = mul(alpha, b[j]);
      } else if (notrans) {
        b[j] = mul(factor, b[j]);
        for (long i = begin; i < end; ++i)
          if (!is_zero(a(i, j))) b[j] = mul_add(mul(alpha, a(i, j)), b[i], b[j]);
      } else {
        for (long i = begin; i < end; ++i)
          if (!is_zero(a(i, j))) b[i] = mul_add(mul(alpha, a(i, j)), b[j], b[i]);
        // In a complex type, multiplying by 1 would turn an infinite b[j] into NaN.
        if (!is_one(factor)) b[j] = mul(factor, b[j]);
      }
    }
  }

  void solve() const {
    // A transposed solve from the right puts alpha off to the end of step j, after the unscaled
    // b[j] has been subtracted from the others.
    for (long i = 0; i < few; ++i)
      if (notrans ? !is_one(alpha) : left) b[i] = mul(alpha, b[i]);
    for (long done = 0; done < few; ++done) {
      // The reverse of multiply(): b[j] must be solved before others use it, so left, 'N' and
      // upper begins at 6.
      const long j = nth(done, few, left == notrans ? !upper : upper);
      const auto [begin, end] = beside_diagonal(upper, j, few);
      // Used only on the right, where the rounded reciprocal multiplies b[j]. On the left b[j] is
      // divided directly, and the last bits can differ.
      const T reciprocal = divide(T(1), a(j, j));
      if (left && notrans) {
        if (is_zero(b[j])) continue;
        if (!unit) b[j] = divide(b[j], a(j, j));
        for (long i = begin; i < end; ++i) b[i] = mul_subtract(b[j], a(i, j), b[i]);
      } else if (left) {
        for (long i = begin; i < end; ++i) b[j] = mul_subtract(a(i, j), b[i], b[j]);
        if (!unit) b[j] = divide(b[j], a(j, j));
      } else if (notrans) {
        for (long i = begin; i < end; ++i)
          if (!is_zero(a(i, j))) b[j] = mul_subtract(a(i, j), b[i], b[j]);
        if (!unit) b[j] = mul(reciprocal, b[j]);
      } else {
        if (!unit) b[j] = mul(reciprocal, b[j]);
        for (long i = begin; i < end; ++i)
          if (!is_zero(a(i, j))) b[i] = mul_subtract(a(i, j), b[j], b[i]);
        if (!is_one(alpha)) b[j] = mul(alpha, b[j]);
      }
    }
  }
};

template <class T>
class PanelRounding : public testing::Test {};
TYPED_TEST_SUITE(PanelRounding, all_types, );

template <class T>
void expect_plain_loops(bool solve, bool left, bool upper, char transa, bool unit, bool awkward,
                        T alpha) {
  SCOPED_TRACE(words(solve, left, upper, transa, unit, awkward, alpha));
  square<T> A(awkward), B(awkward), expected = B;
  // Puts an infinity beside the diagonal of the triangle in use, so that there is at least one for
  // the zeros to meet.
  if (awkward) A(upper ? 2 : 4, upper ? 4 : 2) = T(std::numeric_limits<real_of<T>>::infinity());
  call(solve ? pick<T>(strsm, dtrsm, ctrsm, ztrsm) : pick<T>(strmm, dtrmm, ctrmm, ztrmm),
       left ? 'L' : 'R', upper ? 'U' : 'L', transa, unit ? 'U' : 'N', left ? few : many,
       left ? many : few, alpha, A.data(), many, B.data(), many);
  for (long p = 0; p < many; ++p) {
    // Line p is column p with stride 1 on the left, and row p with stride 70 on the right.
    const vector_view<T> b(few, left ? &expected(0, p) : &expected(p, 0), left ? 1 : many);
    const line<T> x{left, upper, transa == 'N', transa == 'C', unit, alpha, A, b};
    solve ? x.solve() : x.multiply();
  }
  EXPECT_TRUE(same_bits(B, expected));
}

TYPED_TEST(PanelRounding, MultiplyAndSolve) {
  using T = TypeParam;
  const scoped_contexts one_panel(1);
  for (const bool solve : {false, true})
    for (const bool left : {true, false})
      for (const bool upper : {true, false})
        for (const char transa : {'N', 'C'})
          for (const bool unit : {false, true}) {
            expect_plain_loops(solve, left, upper, transa, unit, false, fraction<T>());
            expect_plain_loops(solve, left, upper, transa, unit, true, fraction<T>());
            // An alpha of exactly 1 reaches the branches that leave a multiplication out.
            expect_plain_loops(solve, left, upper, transa, unit, true, T(1));
          }
}

}  // namespace
}  // namespace zupra::test
