// One way to call every level-2 routine, so that a test states its cases once.
#pragma once

#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "support/harness.h"
#include "support/order.h"

namespace zupra::test {

// The products, then the updates. A symmetric routine stands for its Hermitian twin too, and GER
// for GERU.
enum routine { GEMV, GBMV, SYMV, SPMV, SBMV, GER, GERC, SYR, SPR, SYR2, SPR2 };

struct problem {
  routine what;
  char option;          // trans or uplo
  long m, n;            // of A
  long kl = 0, ku = 0;  // SBMV takes kl
  long incx = 1, incy = 1;

  bool has(char letter) const { return std::toupper(option) == letter; }
  bool is_product() const { return what < GER; }
  bool is_general() const { return what == GEMV || what == GBMV || what == GER || what == GERC; }
  bool is_band() const { return what == GBMV || what == SBMV; }
  bool is_rank2() const { return what == SYR2 || what == SPR2; }
  long x_length() const { return is_product() && has('N') ? n : m; }
  long y_length() const { return is_product() && has('N') ? m : n; }

  problem with_increments(long x, long y) const { return {what, option, m, n, kl, ku, x, y}; }

  layout storage() const {
    if (what == GBMV) return layout::band(m, n, kl, ku);
    if (what == SBMV) return layout::band_triangle(option, n, kl);
    if (what == SPMV || what == SPR || what == SPR2) return layout::packed(option, n);
    return is_general() ? layout::full(m, n) : layout::triangle(option, n);
  }

  friend std::ostream& operator<<(std::ostream& out, const problem& p) {
    return out << words("routine", p.what, p.option, p.m, p.n, p.kl, p.ku, p.incx, p.incy);
  }
};

// The routines with each of their options, some in lower case. Those of a triangle have the order
// n.
inline std::vector<problem> problems(std::initializer_list<routine> routines, long m, long n,
                                     long kl = 0, long ku = 0) {
  std::vector<problem> list;
  for (const routine what : routines) {
    const problem p{what, '-', m, n, kl, ku};
    const bool small = (what + n) % 2;
    const char* options = !p.is_general()  ? (small ? "uL" : "Ul")
                          : p.is_product() ? (small ? "nTc" : "NtC")
                                           : "-";
    for (; *options; ++options) list.push_back({what, *options, p.is_general() ? m : n, n, kl, ku});
  }
  return list;
}

inline const auto products = {GEMV, GBMV, SYMV, SPMV, SBMV};
inline const auto updates = {GER, GERC, SYR, SPR, SYR2, SPR2};

// Tasks gather only with the last two.
constexpr std::pair<long, long> increments[] = {{1, 1}, {1, -2}, {-1, 1}, {3, 1},
                                                {1, 2}, {2, -1}, {-3, 2}};

// The rank-1 updates of a triangle take the real part of alpha.
template <class T>
void run(const problem& p, T alpha, T* A, long lda, T* x, T beta, T* y) {
  const auto [what, o, m, n, kl, ku, incx, incy] = p;
  switch (what) {
    case GEMV:
      return call(pick<T>(sgemv, dgemv, cgemv, zgemv), o, m, n, alpha, A, lda, x, incx, beta, y,
                  incy);
    case GBMV:
      return call(pick<T>(sgbmv, dgbmv, cgbmv, zgbmv), o, m, n, kl, ku, alpha, A, lda, x, incx,
                  beta, y, incy);
    case SYMV:
      return call(pick<T>(ssymv, dsymv, chemv, zhemv), o, n, alpha, A, lda, x, incx, beta, y, incy);
    case SPMV:
      return call(pick<T>(sspmv, dspmv, chpmv, zhpmv), o, n, alpha, A, x, incx, beta, y, incy);
    case SBMV:
      return call(pick<T>(ssbmv, dsbmv, chbmv, zhbmv), o, n, kl, alpha, A, lda, x, incx, beta, y,
                  incy);
    case GER: return call(pick<T>(sger, dger, cgeru, zgeru), m, n, alpha, x, incx, y, incy, A, lda);
    case GERC:
      return call(pick<T>(sger, dger, cgerc, zgerc), m, n, alpha, x, incx, y, incy, A, lda);
    case SYR: return call(pick<T>(ssyr, dsyr, cher, zher), o, n, std::real(alpha), x, incx, A, lda);
    case SPR: return call(pick<T>(sspr, dspr, chpr, zhpr), o, n, std::real(alpha), x, incx, A);
    case SYR2:
      return call(pick<T>(ssyr2, dsyr2, cher2, zher2), o, n, alpha, x, incx, y, incy, A, lda);
    case SPR2: return call(pick<T>(sspr2, dspr2, chpr2, zhpr2), o, n, alpha, x, incx, y, incy, A);
  }
}

// Random operands of a problem, in the model and in memory. A ends at a page that cannot be read.
template <class T>
struct instance {
  explicit instance(const problem& p) : p(p) {}

  void run(number alpha, number beta = 1) const {
    test::run(p, as<T>(alpha), A.data(), A.ld(), X.data(), as<T>(beta), Y.data());
  }

  // What the output holds after run(), by the definition of the routine.
  matrix expected(number alpha, number beta = 1) const {
    if (p.is_product()) return alpha * (op(p.is_general() ? p.option : 'N', a) * x) + beta * y;
    if (p.is_general()) return a + alpha * (x * op(p.what == GER ? 'T' : 'C', y));
    if (!p.is_rank2()) return a + number(alpha.re) * (x * op('C', x));
    return a + alpha * (x * op('C', y)) + conj(alpha) * (y * op('C', x));
  }

  const operand<T>& output() const { return p.is_product() ? Y : A; }

  matrix random_a() const {
    const matrix full =
        p.is_general() ? random<T>(p.m, p.n) : self_adjoint('C', random<T>(p.n, p.n));
    return p.is_band() ? banded(full, p.kl, p.what == GBMV ? p.ku : p.kl) : full;
  }

  const problem p;
  const matrix a = random_a(), x = random<T>(p.x_length()), y = random<T>(p.y_length());
  const operand<T> A{a, p.storage().with_real_diagonal(!p.is_general()).guarded()};
  const operand<T> X{x, p.incx}, Y{y, p.incy};
};

// Operands that use all their bits, for the tests of rounding and of special values.
template <class T>
struct fractions {
  explicit fractions(const problem& p) : p(p) {}

  // Through memory laid out for the routine, and back.
  void run() {
    const layout where[] = {p.storage(), layout::vector(x.size(), p.incx),
                            layout::vector(y.size(), p.incy)};
    std::vector<T>* const dense[] = {&elements, &x, &y};
    std::vector<T> memory[3];
    for (int k = 0; k < 3; ++k) {
      for (const auto& [i, j, offset] : where[k].places) {
        if (offset >= static_cast<long>(memory[k].size())) memory[k].resize(offset + 1);
        memory[k][offset] = (*dense[k])[i + j * p.m];
      }
    }
    test::run(p, alpha, memory[0].data(), where[0].ld, memory[1].data(), beta, memory[2].data());
    for (int k = 0; k < 3; ++k)
      for (const auto& [i, j, offset] : where[k].places)
        (*dense[k])[i + j * p.m] = memory[k][offset];
  }

  T& a(long i, long j) { return elements[i + j * p.m]; }

  problem p;
  T alpha = random_fractions<T>(1)[0], beta = random_fractions<T>(1)[0];
  std::vector<T> elements = random_fractions<T>(p.m * p.n);
  std::vector<T> x = random_fractions<T>(p.x_length()), y = random_fractions<T>(p.y_length());
};

template <class T>
const T not_a_number = std::numeric_limits<real_of<T>>::quiet_NaN();

}  // namespace zupra::test
