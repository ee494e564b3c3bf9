// The order of operations that results depend on, written out for the tests that compare bits.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "frame/scalar.h"

namespace zupra::test {

// a b as the library rounds it.
template <class T>
T product(T a, T b) {
  if constexpr (is_complex<T>)
    return {std::fma(a.real(), b.real(), -(a.imag() * b.imag())),
            std::fma(a.real(), b.imag(), a.imag() * b.real())};
  else
    return a * b;
}

// c + a b as the vector loops round it.
template <class T>
T fused(T a, T b, T c) {
  if constexpr (is_complex<T>)
    return c + product(a, b);
  else
    return std::fma(a, b, c);
}

// The lengths of the slices of n elements: whole rounds of one chunk per context, then the rest
// dealt out from the front.
inline std::vector<long> slice_lengths(long n, long chunk, long contexts) {
  const long rounds = n / (chunk * contexts), rest = n % (chunk * contexts);
  std::vector<long> lengths;
  for (long t = 0; t < contexts; ++t)
    if (const long length = rounds * chunk + std::clamp(rest - t * chunk, 0L, chunk))
      lengths.push_back(length);
  return lengths;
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
