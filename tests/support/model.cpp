/*
 * Works out dense matrices one element at a time from the row and column. Nearly every operation
 * hands such a function to make and gets a new matrix back, leaving its arguments as they were.
 * Random values come from one generator per thread, so the seed and the order of the calls decide
 * them.
 */
#include "support/model.h"

#include <cctype>
#include <cstdlib>
#include <random>

namespace zupra::test {
namespace {

thread_local std::minstd_rand generator;

template <class Element>
matrix make(long rows, long cols, Element element) {
  matrix result(rows, cols);
  // Column by column, an order that the draws of random_matrix depend on: the same seed gives the
  // same matrix.
  for (long j = 0; j < cols; ++j)
    for (long i = 0; i < rows; ++i) result(i, j) = element(i, j);
  return result;
}

}  // namespace

long random_between(long low, long high) {
  // Needs low <= high. The shifted output stays below 2^27, so a wider range would not be covered.
  return low + static_cast<long>(generator() >> 4) % (high - low + 1);
}

void seed_random(unsigned seed) { generator.seed(seed); }

matrix random_matrix(long rows, long cols, bool is_complex) {
  return make(rows, cols, [&](long, long) {
    return number{random_between(-3, 3), is_complex ? random_between(-3, 3) : 0};
  });
}

matrix operator+(const matrix& a, const matrix& b) {
  if (a.rows != b.rows || a.cols != b.cols) std::abort();
  return make(a.rows, a.cols, [&](long i, long j) { return a(i, j) + b(i, j); });
}

matrix operator*(const matrix& a, const matrix& b) {
  if (a.cols != b.rows) std::abort();
  return make(a.rows, b.cols, [&](long i, long j) {
    number sum;
    for (long l = 0; l < a.cols; ++l) sum = sum + a(i, l) * b(l, j);
    return sum;
  });
}

matrix operator*(number factor, const matrix& a) {
  return make(a.rows, a.cols, [&](long i, long j) { return factor * a(i, j); });
}

matrix op(char trans, const matrix& a) {
  if (std::toupper(trans) == 'N') return a;
  const bool conjugated = std::toupper(trans) == 'C';
  return make(a.cols, a.rows, [&](long i, long j) { return conjugated ? conj(a(j, i)) : a(j, i); });
}

matrix banded(const matrix& a, long kl, long ku) {
  return make(a.rows, a.cols,
              [&](long i, long j) { return i - j <= kl && j - i <= ku ? a(i, j) : 0; });
}

matrix triangular(char uplo, char diag, const matrix& a) {
  // A width of a.cols or a.rows exceeds any distance from the diagonal, so that side is kept
  // whole.
  matrix result = std::toupper(uplo) == 'U' ? banded(a, 0, a.cols) : banded(a, a.rows, 0);
  for (long i = 0; std::toupper(diag) == 'U' && i < a.rows; ++i) result(i, i) = 1;
  return result;
}

matrix self_adjoint(char trans, const matrix& a) {
  const matrix mirrored = op(trans, a);
  return make(a.rows, a.cols, [&](long i, long j) {
    // A Hermitian diagonal is real, so the imaginary part that a has there is dropped.
    if (i == j && std::toupper(trans) == 'C') return number(a(i, i).re);
    return i <= j ? a(i, j) : mirrored(i, j);
  });
}

matrix invertible(const matrix& a, bool is_complex) {
  const number divisors[] = {{1}, {-1}, {2}, {-2}, {0, 1}, {0, -2}, {1, 1}, {1, -1}};
  matrix result = a;
  // The squared moduli are 1, 2 or 4, so quotients are exact in binary: x / (1 + i) is x (1 - i) /
  // 2. A real matrix draws from the first four.
  for (long i = 0; i < a.rows; ++i) result(i, i) = divisors[random_between(0, is_complex ? 7 : 3)];
  return result;
}

}  // namespace zupra::test
