// A matrix of the model, laid out in memory as a caller would pass it.
//
// Whatever a routine must not touch holds a signalling NaN: read, it spoils the result, and written
// back after any arithmetic, its bits have changed.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "frame/scalar.h"
#include "support/model.h"

namespace zupra::test {

enum class order { column_major, row_major };

// Where the elements that a routine may touch lie. Leading dimensions are wider than they must be.
struct layout {
  static layout full(long rows, long cols, order = order::column_major);
  static layout triangle(char uplo, long n, order = order::column_major);
  static layout packed(char uplo, long n, order = order::column_major);
  static layout band(long rows, long cols, long kl, long ku, order = order::column_major);
  static layout band_triangle(char uplo, long n, long k, order = order::column_major);
  static layout vector(long n, long inc);

  // The same elements in the same order, one right after the other.
  layout without_gaps() const;

  // With diag 'U', the diagonal is off limits too.
  layout with_diag(char diag) const;

  // If `hermitian`, the imaginary parts of the diagonal start out as NaN.
  layout with_real_diagonal(bool hermitian = true) const;

  // The memory ends, right after the last element, at a page that cannot be read.
  layout guarded() const;

  struct place {
    long i, j, offset;
  };
  std::vector<place> places;
  long ld = 0;  // or the increment
  bool real_diagonal = false;
  bool ends_at_guard = false;
};

// `bytes` of zeros, between two pages that cannot be read and flush with the second. Pages that are
// never touched cost nothing.
std::shared_ptr<void> guarded_memory(std::size_t bytes);

// An operand whose elements are one real number each, or two.
template <class R>
class basic_operand {
 public:
  basic_operand(const matrix& values, layout where, int parts);

  long ld() const { return layout_.ld; }

  // Whether the elements equal the model's, and all else is as it was.
  testing::AssertionResult holds(const matrix& expected) const;

  // Whether every bit is as it was.
  testing::AssertionResult unchanged() const;

 protected:
  R* first() const { return memory_ + margin; }

 private:
  static constexpr long margin = 16;

  layout layout_;
  int parts_;
  std::shared_ptr<void> owner_;
  R* memory_;
  std::vector<R> original_;
};

template <class T>
class operand : public basic_operand<real_of<T>> {
 public:
  operand(const matrix& values, layout where)
      : basic_operand<real_of<T>>(values, std::move(where), is_complex<T> ? 2 : 1) {}

  // In full column-major storage.
  explicit operand(const matrix& values)
      : operand(values, layout::full(values.rows, values.cols)) {}

  // As a vector.
  operand(const matrix& values, long inc) : operand(values, layout::vector(values.rows, inc)) {}

  T* data() const { return reinterpret_cast<T*>(this->first()); }
};

// A number of the model as a T.
template <class T>
T as(number x) {
  if constexpr (is_complex<T>)
    return T(x.re, x.im);
  else
    return T(x.re);
}

// re + im i, or re alone if T is real.
template <class T>
constexpr number scalar(long re, long im) {
  return {re, is_complex<T> ? im : 0};
}

template <class T>
matrix random(long rows, long cols = 1) {
  return random_matrix(rows, cols, is_complex<T>);
}

// Values in (-1, 1) that use all their bits, for the tests of rounding.
template <class T>
std::vector<T> random_fractions(long count) {
  const auto part = [] {
    const double digits = random_between(0, 1 << 26) + random_between(0, 1 << 26) * 0x1p-27;
    return static_cast<real_of<T>>(digits * 0x1p-25 - 1);
  };
  std::vector<T> values(count);
  for (T& x : values) {
    if constexpr (is_complex<T>)
      x = {part(), part()};
    else
      x = part();
  }
  return values;
}

}  // namespace zupra::test
