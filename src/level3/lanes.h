// Many independent elements, taken through the same operations side by side. A serial loop nest is
// written once, for one element of each of many rows or columns, and runs at the speed of vectors.
//
// Each lane rounds exactly as frame/scalar.h does.
#pragma once

#include "frame/views.h"
#include "kernels/simd.h"

namespace zupra::parallel {

template <class T>
class lanes {
  using R = real_of<T>;
  using V = simd::vector<R>;

  // Enough chains to hide the latency of a multiply-add, and few enough to stay in registers.
  static constexpr int registers = 8;
  // Of complex elements, register r holds real parts and register r + half their imaginary parts.
  static constexpr int half = registers / 2;

 public:
  static constexpr long width = registers * sizeof(V) / sizeof(T);

  lanes() = default;

  // x in every lane.
  [[gnu::always_inline]] lanes(T x) {
#pragma GCC unroll 8
    for (int r = 0; r < registers; ++r)
      v_[r] = spread(is_complex<T> && r >= half ? IMAG(x) : REAL(x));
  }

  // Lane i of `used` becomes x[i stride]. The others repeat one of them, so that they are no slower
  // to compute with.
  [[gnu::noinline]] void load(const T* x, long stride, range used) {
    if (used.size() < width) *this = x[used.begin * stride];
    for_each(stride, used, [&](long i, long offset) { set(i, x[offset]); });
  }

  [[gnu::noinline]] void store(T* x, long stride, range used) const {
    for_each(stride, used, [&](long i, long offset) { x[offset] = (*this)[i]; });
  }

  T operator[](long i) const {
    const R* const parts = reinterpret_cast<const R*>(v_);
    if constexpr (is_complex<T>)
      return {parts[i], parts[i + width]};
    else
      return parts[i];
  }

  [[gnu::always_inline]] friend lanes operator+(const lanes& a, const lanes& b) {
    return make([&](int r) { return a.v_[r] + b.v_[r]; });
  }

  [[gnu::always_inline]] friend lanes operator-(const lanes& a, const lanes& b) {
    return make([&](int r) { return a.v_[r] - b.v_[r]; });
  }

  // Products with a real or a complex number s. As in mul, the order of the factors matters.
  template <class S>
  [[gnu::always_inline]] friend lanes operator*(const lanes& x, S s) {
    const V re = spread(REAL(s)), im = spread(IMAG(s)), minus_im = spread(-IMAG(s));
    return make([&](int r) {
      if constexpr (!is_complex<S>) return x.v_[r] * re;
      return r < half ? simd::fma(x.re(r), re, x.im(r) * minus_im)
                      : simd::fma(x.re(r), im, x.im(r) * re);
    });
  }

  template <class S>
  [[gnu::always_inline]] friend lanes operator*(S s, const lanes& x) {
    const V re = spread(REAL(s)), im = spread(IMAG(s)), minus_im = spread(-IMAG(s));
    return make([&](int r) {
      if constexpr (!is_complex<S>) return re * x.v_[r];
      return simd::fma(re, x.v_[r], r < half ? minus_im * x.im(r) : im * x.re(r));
    });
  }

  [[gnu::always_inline]] friend lanes operator/(const lanes& x, T d) {
    const R dr = REAL(d), di = IMAG(d);
    if constexpr (!is_complex<T>) return make([&](int r) { return x.v_[r] / dr; });
    const auto turned = [&](int r) { return r < half ? x.im(r) : -x.re(r); };
    if (ABS(dr) < ABS(di)) {
      const R ratio = dr / di, den = std::fma(ratio, dr, di);
      return make([&](int r) { return simd::fma(x.v_[r], spread(ratio), turned(r)) / den; });
    }
    const R ratio = di / dr, den = std::fma(ratio, di, dr);
    return make([&](int r) { return simd::fma(turned(r), spread(ratio), x.v_[r]) / den; });
  }

  // This plus a b, and this minus a b, with one rounding if real. One factor is a number.
  template <class A, class B>
  [[gnu::always_inline]] lanes plus(const A& a, const B& b) const {
    if constexpr (is_complex<T>) return *this + a * b;
    const lanes x(a), y(b);
    return make([&](int r) { return simd::fma(x.v_[r], y.v_[r], v_[r]); });
  }

  template <class A, class B>
  [[gnu::always_inline]] lanes minus(const A& a, const B& b) const {
    if constexpr (is_complex<T>) return *this - a * b;
    const lanes x(a), y(b);
    return make([&](int r) { return simd::fma(-x.v_[r], y.v_[r], v_[r]); });
  }

  [[gnu::always_inline]] lanes conjugated() const {
    return make([&](int r) { return is_complex<T> && r >= half ? -v_[r] : v_[r]; });
  }

  // `changed` in the lanes where this is not zero, `kept` in the others.
  [[gnu::always_inline]] lanes if_nonzero(const lanes& changed, const lanes& kept) const {
    return make([&](int r) {
      const auto zero = is_complex<T> ? (re(r) == 0) & (im(r) == 0) : v_[r] == 0;
      return zero ? kept.v_[r] : changed.v_[r];
    });
  }

 private:
  template <class Register>
  [[gnu::always_inline]] static lanes make(Register value) {
    lanes result;
#pragma GCC unroll 8
    for (int r = 0; r < registers; ++r) result.v_[r] = value(r);
    return result;
  }

  // The first loop is the second, in the form that compiles to whole vectors.
  template <class Visit>
  static void for_each(long stride, range used, Visit visit) {
    if (stride == 1)
      for (long i = used.begin; i < used.end; ++i) visit(i, i);
    else
      for (long i = used.begin; i < used.end; ++i) visit(i, i * stride);
  }

  static V spread(R x) { return simd::broadcast<V>(x); }
  V re(int r) const { return v_[r % half]; }
  V im(int r) const { return v_[r % half + half]; }

  void set(long i, T x) {
    R* const parts = reinterpret_cast<R*>(v_);
    parts[i] = REAL(x);
    if constexpr (is_complex<T>) parts[i + width] = IMAG(x);
  }

  V v_[registers];
};

// Calls body(x) with room for `count` lanes on the stack. `count` must follow from the order of a
// diagonal block, never from a whole problem: the widest block takes 64 KiB (twice that with AVX).
// The room is no larger than asked for, since the smallest problems run on the application's
// threads, and it is given back before a task starts its multiplies.
template <class T, class Body>
void with_lanes(long count, Body body) {
  body(static_cast<lanes<T>*>(
      __builtin_alloca_with_align(count * sizeof(lanes<T>), 8 * alignof(lanes<T>))));
}

// Up to lanes::width neighbouring rows or columns of a matrix, one to a lane.
template <class T>
class bundle {
  using element = lanes<std::remove_const_t<T>>;

 public:
  bundle(bool of_columns, matrix_view<T> X, range lines)
      : along_(of_columns ? 1 : X.ld),
        across_(of_columns ? X.ld : 1),
        first_(X.data + lines.begin * across_),
        used_{0, lines.size()} {}

  // Element k of every line.
  void load(long k, element& x) const { x.load(first_ + k * along_, across_, used_); }
  void store(long k, const element& x) const { x.store(first_ + k * along_, across_, used_); }

 private:
  long along_, across_;
  T* first_;
  range used_;
};

// Calls visit(lines) for each bundle's worth of `count` lines.
template <class T, class Visit>
void for_each_bundle(long count, Visit visit) {
  for (long first = 0; first < count; first += lanes<T>::width)
    visit(range{first, MIN(first + lanes<T>::width, count)});
}

}  // namespace zupra::parallel
