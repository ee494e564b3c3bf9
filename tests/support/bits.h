// For the tests of rounding: the library's arithmetic written out anew, and a comparison of bits.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "frame/scalar.h"

namespace zupra::test {

template <class T>
T product(T a, T b) {
  if constexpr (is_complex<T>)
    return {std::fma(a.real(), b.real(), -(a.imag() * b.imag())),
            std::fma(a.real(), b.imag(), a.imag() * b.real())};
  else
    return a * b;
}

// c + a b, fused for real numbers.
template <class T>
T plus_product(T c, T a, T b) {
  if constexpr (is_complex<T>)
    return c + product(a, b);
  else
    return std::fma(a, b, c);
}

template <class T>
testing::AssertionResult has_bits(const std::vector<T>& actual, const std::vector<T>& expected) {
  if (actual.size() != expected.size()) return testing::AssertionFailure() << "another size";
  for (std::size_t i = 0; i < actual.size(); ++i)
    if (std::memcmp(&actual[i], &expected[i], sizeof(T)) != 0)
      return testing::AssertionFailure()
             << "element " << i << " is " << actual[i] << ", not " << expected[i];
  return testing::AssertionSuccess();
}

}  // namespace zupra::test
