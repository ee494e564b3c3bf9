// The arithmetic of frame/scalar.h on whole vector registers, bit for bit. Complex elements lie in
// a register as they do in memory. These are the compilers' portable vectors, so both kernel sets
// use them.
#pragma once

#include <utility>

#ifdef __aarch64__
#include <arm_neon.h>
#endif

#include "frame/scalar.h"

namespace zupra::simd {

#if defined(__AVX__)
constexpr int widest = 32;  // bytes
#else
constexpr int widest = 16;
#endif

template <class T, int Bytes>
struct vector_type {
  using real = real_of<T>;
  typedef real type __attribute__((vector_size(Bytes)));
};

// Bytes / sizeof(T) elements.
template <class T, int Bytes = widest>
using vector = typename vector_type<T, Bytes>::type;

template <class V>
constexpr int lanes = sizeof(V) / sizeof(std::declval<V>()[0]);

// Through memcpy GCC would take the vectors for integers, and shuttle them between registers.
template <class V>
struct [[gnu::packed, gnu::may_alias]] unaligned {
  V value;
};

template <class V>
V load(const void* from) {
  return static_cast<const unaligned<V>*>(from)->value;
}

template <class V>
void store(void* to, V v) {
  static_cast<unaligned<V>*>(to)->value = v;
}

// The vector whose lane i is lane(i).
template <class V, class Lane, int... I>
[[gnu::always_inline]] inline V generate(Lane lane, std::integer_sequence<int, I...>) {
  return V{lane(I)...};
}

template <class V, class Lane>
[[gnu::always_inline]] inline V generate(Lane lane) {
  return generate<V>(lane, std::make_integer_sequence<int, lanes<V>>());
}

// x in every element.
template <class V, class T>
V broadcast(const T& x) {
  if constexpr (std::is_same_v<T, V>) {
    return x;
  } else if constexpr (std::is_same_v<T, cfloat>) {
    // As a double it takes one instruction, where the parts would take three.
    return (V)broadcast<vector<double, sizeof(V)>>(load<double>(&x));
  } else {
    return generate<V>([=](int i) { return is_complex<T> && i % 2 ? IMAG(x) : REAL(x); });
  }
}

template <class V>
V fma(V a, V b, V c) {
  if constexpr (std::is_floating_point_v<V>) {
    return std::fma(a, b, c);
  } else {
    V sum{};
#if !defined(__clang__)
#pragma GCC unroll 1  // GCC makes one instruction of the loop, clang of the unrolled statements
#endif
    for (int i = 0; i < lanes<V>; ++i) sum[i] = std::fma(a[i], b[i], c[i]);
    return sum;
  }
}

#ifdef __aarch64__
// Not left to the vectoriser, which passes over code that it takes for cold.
inline vector<float> fma(vector<float> a, vector<float> b, vector<float> c) {
  return vfmaq_f32(c, a, b);
}

inline vector<double> fma(vector<double> a, vector<double> b, vector<double> c) {
  return vfmaq_f64(c, a, b);
}
#endif

// Each pair of lanes becomes its lanes First and Second.
template <int First, int Second, class V, int... I>
V pick_parts(V v, std::integer_sequence<int, I...>) {
  return __builtin_shufflevector(v, v, (I / 2 * 2 + (I % 2 ? Second : First))...);
}

template <int First, int Second, class V>
V pick_parts(V v) {
  return pick_parts<First, Second>(v, std::make_integer_sequence<int, lanes<V>>());
}

template <class V>
V swap_parts(V v) {
  return pick_parts<1, 0>(v);
}

// Negates the real (0) or the imaginary (1) parts.
template <int Part, class V>
V negate_part(V v) {
  using bits = decltype(v < v);
  const V signs = generate<V>([](int i) { return i % 2 == Part ? -0.0f : 0.0f; });
  return (V)((bits)v ^ (bits)signs);
}

// The first factor of mul and mul_add, laid out once for many products.
template <class T, class V, bool = is_complex<T>>
struct factor {
  explicit factor(V a) : a(a) {}

  V mul(V b) const { return a * b; }
  V mul_add(V b, V c) const { return fma(a, b, c); }

  V a;
};

template <class T, class V>
struct factor<T, V, true> {
  explicit factor(V a) : factor(pick_parts<0, 0>(a), pick_parts<1, 1>(a)) {}
  factor(V real, V imaginary) : re(real), im(negate_part<0>(imaginary)) {}

  V mul(V b) const { return fma(re, b, im * swap_parts(b)); }
  V mul_add(V b, V c) const { return c + mul(b); }

  V re, im;  // (Re a, Re a) and (-Im a, Im a)
};

// `a` as the factor of every element.
template <class V, class T>
factor<T, V> times(T a) {
  if constexpr (is_complex<T>)
    return {broadcast<V>(a.real()), broadcast<V>(a.imag())};
  else
    return factor<T, V>(broadcast<V>(a));
}

// Interleaves the first (0) or the second (1) halves of a and b, in each 16 bytes on their own.
template <int Half, class V, int... I>
V zip(V a, V b, std::integer_sequence<int, I...>) {
  constexpr int n = 16 / sizeof(a[0]);
  return __builtin_shufflevector(a, b, (I / n * n + (Half * n + I % n) / 2 + I % 2 * lanes<V>)...);
}

template <int Half, class V>
V zip(V a, V b) {
  return zip<Half>(a, b, std::make_integer_sequence<int, lanes<V>>());
}

// Transposes the square of elements in the first 16 bytes of these vectors, and any in the next.
template <class V>
void transpose(V (&)[1]) {}

template <class V>
void transpose(V (&v)[2]) {
  using halves = vector<double, sizeof(V)>;
  const auto first = (halves)v[0], second = (halves)v[1];
  v[0] = (V)zip<0>(first, second);
  v[1] = (V)zip<1>(first, second);
}

template <class V>
void transpose(V (&v)[4]) {
  V low[] = {zip<0>(v[0], v[1]), zip<0>(v[2], v[3])};
  V high[] = {zip<1>(v[0], v[1]), zip<1>(v[2], v[3])};
  transpose(low);
  transpose(high);
  v[0] = low[0], v[1] = low[1], v[2] = high[0], v[3] = high[1];
}

}  // namespace zupra::simd
