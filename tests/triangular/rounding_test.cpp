// The order of each element's operations, against a computation of one element at a time.

#include "problem.h"
#include "support/order.h"

namespace zupra::test {
namespace {

template <class T>
class Rounding : public testing::Test {};
TYPED_TEST_SUITE(Rounding, all_types, );

template <class T>
T quotient(T v, T d) {
  if constexpr (is_complex<T>) {
    // A divisor with the larger imaginary part is turned by a right angle, which is exact.
    if (std::abs(d.real()) < std::abs(d.imag()))
      return quotient(T(v.imag(), -v.real()), T(d.imag(), -d.real()));
    const auto r = d.imag() / d.real(), den = std::fma(r, d.imag(), d.real());
    return {std::fma(v.imag(), r, v.real()) / den, std::fma(-v.real(), r, v.imag()) / den};
  } else {
    return v / d;
  }
}

using indices = std::vector<long>;

template <class T>
struct reference {
  problem p;
  std::vector<T> dense;  // op(A)
  bool lower = (p.uplo == 'L') == (p.trans == 'N');

  T a(long i, long j) const { return dense[i + j * p.n]; }

  // The other columns of row i, from the diagonal outwards.
  indices columns(long i) const {
    indices list;
    for (long d = 1; d <= std::min(p.k, lower ? i : p.n - 1 - i); ++d)
      list.push_back(lower ? i - d : i + d);
    return list;
  }

  // Goes on from `start` through row i. The factor that stays the same down a column of A is first.
  T chain(T start, long i, const indices& list, const std::vector<T>& x) const {
    for (const long j : list)
      start = p.trans == 'N' ? fused(x[j], a(i, j), start) : fused(a(i, j), x[j], start);
    return start;
  }

  std::vector<T> solve(std::vector<T> x) const {
    std::vector<T> negated(p.n);
    for (long step = 0; step < p.n; ++step) {
      const long i = lower ? step : p.n - 1 - step;
      indices inwards = columns(i);
      std::reverse(inwards.begin(), inwards.end());
      if (p.trans == 'N') {
        x[i] = chain(x[i], i, inwards, negated);
      } else {
        const long m = inwards.size();
        T sum{};
        auto next = inwards.begin();
        for (const long length : slice_lengths(m, m > 8 ? tile<T>().MR : 8, default_contexts)) {
          sum += chain(T(), i, {next, next + length}, x);
          next += length;
        }
        x[i] -= sum;
      }
      x[i] = quotient(x[i], a(i, i));
      negated[i] = -x[i];
    }
    return x;
  }

  // Which task of a full product has element i.
  long share(long i) const {
    long position = lower ? p.n - 1 - i : i, task = 0;
    for (const long length : slice_lengths(p.n, tile<T>().NR, default_contexts))
      task += (position -= length) >= 0;
    return task;
  }

  std::vector<T> multiply(const std::vector<T>& x) const {
    std::vector<T> y(p.n);
    for (long i = 0; i < p.n; ++i) {
      indices near, far;
      for (const long j : columns(i))
        (p.storage == form::full && p.n > 8 && share(j) != share(i) ? far : near).push_back(j);
      std::sort(far.begin(), far.end());
      if (p.storage == form::packed && p.n > 8 && p.trans != 'N')
        std::sort(near.begin(), near.end());

      const T diagonal = fused(x[i], a(i, i), T());
      y[i] = p.trans == 'N' ? chain(chain(diagonal, i, near, x), i, far, x)
                            : diagonal + chain(T(), i, near, x) + chain(T(), i, far, x);
    }
    return y;
  }
};

TYPED_TEST(Rounding, FollowsTheWrittenOrder) {
  using T = TypeParam;
  for (const auto& [n, k] : {std::pair(8, 5), std::pair(53, 21)}) {
    for (const long incx : {1, -1}) {
      for_each_problem('N', n, k, incx, [](const problem& p) {
        const layout where = p.matrix_layout();
        std::vector<T> A = random_fractions<T>(where.places.back().offset + 1), dense(p.n * p.n);
        for (const auto& [i, j, offset] : where.places) {
          if (i == j) A[offset] *= real_of<T>(4) / std::abs(A[offset]) + real_of<T>(1);
          (p.trans == 'N' ? dense[i + j * p.n] : dense[j + i * p.n]) =
              conjugate_if(p.trans == 'C', A[offset]);
        }
        std::vector<T> x = random_fractions<T>(p.n);
        const reference<T> by_hand{p, dense};
        const std::vector<T> expected =
            p.what == job::solve ? by_hand.solve(x) : by_hand.multiply(x);

        if (p.incx < 0) std::reverse(x.begin(), x.end());
        p.run(A.data(), where.ld, x.data());
        if (p.incx < 0) std::reverse(x.begin(), x.end());
        EXPECT_EQ(x, expected);
      });
    }
  }
}

// 'N' passes over a zero of either sign. 'T' and 'C' add their sum to it, or subtract it, even if
// the sum is empty, and that sum starts from +0.
TYPED_TEST(Rounding, OnlyATransposedProductLosesTheSignOfZero) {
  using T = TypeParam;
  for (const long n : {1, 8, 21}) {
    for_each_problem('U', n, 10, 2, [](const problem& p) {
      const layout where = p.matrix_layout();
      const std::vector<T> A((p.n + 1) * std::max(where.ld, p.n), -T(1));
      std::vector<T> x(2 * p.n, -T()), expected = x;
      if (p.what == job::multiply && p.trans != 'N')
        for (long i = 0; i < p.n; ++i) expected[2 * i] = T();
      p.run(A.data(), where.ld, x.data());
      EXPECT_TRUE(has_bits(x, expected));
    });
  }
}

}  // namespace
}  // namespace zupra::test
