// The arithmetic of one element, real or complex. Every rounding of the library is spelled out here
// or as std::fma.
//
// std::complex is storage, with +, - and scaling by a real. Its own * and / recover infinities
// through library calls, which is neither this library's arithmetic nor fast: use mul and divide.
#pragma once

#include <cmath>
#include <complex>
#include <type_traits>

#include "zupra/helper.h"

namespace zupra {

using helper::ABS;
using helper::IMAG;
using helper::MAX;
using helper::MIN;
using helper::REAL;
using helper::SQRT;

using cfloat = std::complex<float>;
using cdouble = std::complex<double>;

template <class T>
using real_of = decltype(REAL(T()));

template <class T>
constexpr bool is_complex = !std::is_same_v<T, real_of<T>>;

// -0 is zero; a NaN is neither zero nor one.
template <class T>
bool is_zero(T x) {
  return REAL(x) == 0 && IMAG(x) == 0;
}

template <class T>
bool is_one(T x) {
  return REAL(x) == 1 && IMAG(x) == 0;
}

template <class T>
T conjugate_if(bool flag, T x) {
  if constexpr (is_complex<T>)
    return {x.real(), flag ? -x.imag() : x.imag()};
  else
    return helper::CONJG(flag, x);
}

template <class T>
T conjugate(T x) {
  return conjugate_if(true, x);
}

// a b. Each part of a complex product rounds its product with Im a and fuses the other, so the
// order of the factors shows in the last bit. A real factor scales both parts.
template <class A, class B>
auto mul(A a, B b) {
  if constexpr (is_complex<A> && is_complex<B>)
    return A(std::fma(a.real(), b.real(), -(a.imag() * b.imag())),
             std::fma(a.real(), b.imag(), a.imag() * b.real()));
  else
    return a * b;
}

// c + a b: one rounding for real elements; for complex ones the product, then plain additions.
template <class A, class B, class T>
T mul_add(A a, B b, T c) {
  if constexpr (is_complex<T>)
    return c + mul(a, b);
  else
    return std::fma(a, b, c);
}

// v / d, by Smith's method for complex elements. A zero divisor is not special.
template <class T>
T divide(T v, T d) {
  if constexpr (is_complex<T>) {
    const auto vr = v.real(), vi = v.imag(), dr = d.real(), di = d.imag();
    if (ABS(dr) < ABS(di)) {
      const auto r = dr / di, den = std::fma(r, dr, di);
      return {std::fma(vr, r, vi) / den, std::fma(vi, r, -vr) / den};
    }
    const auto r = di / dr, den = std::fma(r, di, dr);
    return {std::fma(vi, r, vr) / den, std::fma(-vr, r, vi) / den};
  } else {
    return v / d;
  }
}

// The two ways in which one triangle stands for a whole matrix. A routine and its Hermitian twin
// are one body over these.
struct symmetric {
  static constexpr bool conjugates = false;
  static constexpr char trans = 'T';

  // Element (j, i), given the stored element (i, j).
  template <class T>
  static T mirror(T x) {
    return x;
  }

  // The value of a stored diagonal element.
  template <class T>
  static T diagonal(T x) {
    return x;
  }
};

struct hermitian {
  static constexpr bool conjugates = true;
  static constexpr char trans = 'C';

  template <class T>
  static T mirror(T x) {
    return conjugate(x);
  }

  template <class T>
  static real_of<T> diagonal(T x) {
    return REAL(x);
  }
};

}  // namespace zupra
