// Scalar functions that let one template serve real and complex elements (C++ only). They are
// inline, and the library exports a copy of each.
#pragma once

#include <cmath>
#include <complex>

#ifndef ZUPRA_HELPER
#define ZUPRA_HELPER [[gnu::visibility("default")]] inline
#endif

namespace zupra::helper {

ZUPRA_HELPER long MAX(long a, long b) { return a >= b ? a : b; }
ZUPRA_HELPER long MIN(long a, long b) { return b <= a ? b : a; }

// The conjugate of a real value, if `conjugate` is set: the value itself.
template <class T>
[[gnu::visibility("default")]] T CONJG(bool conjugate, T value);
template <>
ZUPRA_HELPER float CONJG(bool, float value) {
  return value;
}
template <>
ZUPRA_HELPER double CONJG(bool, double value) {
  return value;
}

ZUPRA_HELPER float REAL(float x) { return x; }
ZUPRA_HELPER double REAL(double x) { return x; }
ZUPRA_HELPER float REAL(std::complex<float> x) { return x.real(); }
ZUPRA_HELPER double REAL(std::complex<double> x) { return x.real(); }

ZUPRA_HELPER float IMAG(float) { return 0; }
ZUPRA_HELPER double IMAG(double) { return 0; }
ZUPRA_HELPER float IMAG(std::complex<float> x) { return x.imag(); }
ZUPRA_HELPER double IMAG(std::complex<double> x) { return x.imag(); }

ZUPRA_HELPER float ABS(float x) { return std::fabs(x); }
ZUPRA_HELPER double ABS(double x) { return std::fabs(x); }

ZUPRA_HELPER float SQRT(float x) { return std::sqrt(x); }
ZUPRA_HELPER double SQRT(double x) { return std::sqrt(x); }

}  // namespace zupra::helper
