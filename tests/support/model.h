// The tests' oracle: dense matrices and the operations of linear algebra, straight from their
// definitions. It shares nothing with the library.
//
// Elements are Gaussian integers. The library's floating-point results on them are exact, in any
// order of operations, while they stay below 2^24, so they compare with ==. A vector is a matrix of
// one column.
#pragma once

#include <vector>

namespace zupra::test {

struct number {
  long re = 0, im = 0;

  constexpr number(long real = 0, long imaginary = 0) : re(real), im(imaginary) {}
};

inline number operator+(number a, number b) { return {a.re + b.re, a.im + b.im}; }
inline number operator*(number a, number b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline number conj(number a) { return {a.re, -a.im}; }

class matrix {
 public:
  matrix(long rows, long cols) : rows(rows), cols(cols), elements_(rows * cols) {}

  number& operator()(long i, long j = 0) { return elements_[i + j * rows]; }
  number operator()(long i, long j = 0) const { return elements_[i + j * rows]; }

  long rows, cols;

 private:
  std::vector<number> elements_;
};

// Uniform in [low, high]. Each thread has its own sequence, which starts anew with each test.
long random_between(long low, long high);
void seed_random(unsigned seed);

// Parts from -3 to 3, zeros among them.
matrix random_matrix(long rows, long cols, bool is_complex);

matrix operator+(const matrix& a, const matrix& b);
matrix operator*(const matrix& a, const matrix& b);
matrix operator*(number factor, const matrix& a);

// 'N', 'T' or 'C'. Here and below, options may be in either case.
matrix op(char trans, const matrix& a);

// Zero outside the kl diagonals below the main one and the ku above it.
matrix banded(const matrix& a, long kl, long ku);

// Zero outside the triangle 'U' or 'L'. With diag 'U', ones on the diagonal.
matrix triangular(char uplo, char diag, const matrix& a);

// The matrix with a's upper triangle that equals its own op(trans): symmetric for 'T', Hermitian
// for 'C'.
matrix self_adjoint(char trans, const matrix& a);

// With a new diagonal of numbers like -2 and 1 + i, division by which is exact. A solve is then
// checked by giving it the product of the matrix and the solution.
matrix invertible(const matrix& a, bool is_complex);

}  // namespace zupra::test
