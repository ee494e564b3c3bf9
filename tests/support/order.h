// The order of operations that results depend on, written out for the tests that compare bits.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/scalar.h"

namespace zupra::test {

// c + a b as the vector loops round it.
template <class T>
T fused(T a, T b, T c) {
  if constexpr (is_complex<T>)
    return {c.real() + std::fma(a.real(), b.real(), -(a.imag() * b.imag())),
            c.imag() + std::fma(a.real(), b.imag(), a.imag() * b.real())};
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

}  // namespace zupra::test
