// Constructing the plane rotation, or the modified one, that zeroes the second of two numbers.

#include <utility>

#include "frame/export.h"
#include "level1/level1.h"

namespace zupra::parallel::blas {
namespace {

// Works out rotations from single numbers and overwrites the inputs with the results. The plain
// form divides by the sum of the magnitudes before squaring, so that large or tiny inputs do not
// overflow or vanish in the squares. The modified form needs no square root: it carries the
// weights d1 and d2 beside the values, and rescales them before it stores the matrix, because
// rescaling also changes the entries and the flag.
template <class R>
R root_of_squares(R a, R b) {
  return SQRT(std::fma(a, a, b * b));
}

template <class R>
R modulus(std::complex<R> z) {
  return std::hypot(z.real(), z.imag());
}

template <class R>
void construct_rotation(R& a, R& b, R& c_out, R& s_out) {
  const bool a_is_larger = ABS(a) > ABS(b);
  const R roe = a_is_larger ? a : b, scale = ABS(a) + ABS(b);
  R c = 1, s = 0, r = 0, z = 0;
  // The sum is 0 only if both numbers are. The initial values then stand: c = 1 and the rest 0.
  if (scale != 0) {
    r = scale * root_of_squares(a / scale, b / scale);
    if (roe < 0) r = -r;
    c = a / r;
    s = b / r;
    // One number from which c and s can be recovered: s if a is larger, otherwise 1 / c, or 1 if c
    // is 0. For a = 3, b = 4: r = 5, c = 0.6, s = 0.8, z = 1 / 0.6.
    z = a_is_larger ? s : 1;
    if (ABS(b) >= ABS(a) && c != 0) z = 1 / c;
  }
  c_out = c;
  s_out = s;
  a = r;
  b = z;
}

template <class R>
void construct_rotation(std::complex<R>& ca, std::complex<R> cb, R& c, std::complex<R>& s) {
  if (is_zero(ca)) {
    c = 0;
    s = 1;
    ca = cb;
    return;
  }
  const R size = modulus(ca), scale = size + modulus(cb);
  const R norm = scale * root_of_squares(modulus(ca / scale), modulus(cb / scale));
  const std::complex<R> alpha = ca / size;
  c = size / norm;
  // c is real, so s carries the phase of ca. For ca = 3i, cb = 4: alpha = i, norm = 5, c = 0.6, s
  // = 0.8i, and ca becomes 5i.
  s = mul(alpha, conjugate(cb)) / norm;
  ca = alpha * norm;
}

// The matrix of a modified rotation. The entries that the flag implies hold their values too.
template <class R>
struct modified_rotation {
  rotm_flag flag;
  R h11, h21, h12, h22;

  void store(R* param) const {
    if (flag != rotm_off_diagonal) param[1] = h11, param[4] = h22;
    if (flag != rotm_diagonal) param[2] = h21, param[3] = h12;
    param[0] = flag;
  }
};

// Brings the weight d within (2^-24, 2^24), moving the powers of two into the values that it
// weighs. False if it is there already, or is 0, infinite or NaN, which no scaling would change.
template <class R, class... Weighed>
bool rescale(R& d, Weighed&... values) {
  constexpr R gam = 4096, gamsq = gam * gam, rgamsq = R(5.9604645e-8);
  bool scaled = false;
  for (; d != 0 && std::isfinite(d) && (ABS(d) <= rgamsq || ABS(d) >= gamsq); scaled = true) {
    const R factor = ABS(d) <= rgamsq ? 1 / gam : gam;
    // Leaves d times the square of a weighed value unchanged: d = 2^30 becomes 2^6 while the
    // values grow by 2^12.
    d /= factor * factor;
    ((values *= factor), ...);
  }
  return scaled;
}

template <class R>
void construct_modified_rotation(R& d1, R& d2, R& x1, R y1, R* param) {
  const R p1 = d1 * x1, p2 = d2 * y1, q1 = p1 * x1, q2 = p2 * y1;
  const auto clear = [&] {
    d1 = d2 = x1 = 0;
    modified_rotation<R>{rotm_full, 0, 0, 0, 0}.store(param);
  };
  if (d1 < 0) return clear();
  if (p2 == 0) {
    param[0] = rotm_identity;
    return;
  }

  modified_rotation<R> h;
  if (ABS(q1) > ABS(q2)) {
    // q1 is not 0 here, so neither divisor is. For d1 = d2 = 1, x1 = 2, y1 = 1: h21 = -0.5, h12 =
    // 0.5, u = 1.25, both weights become 0.8 and x1 becomes 2.5.
    h = {rotm_off_diagonal, 1, -y1 / x1, p2 / p1, 1};
    const R u = std::fma(-h.h12, h.h21, R(1));
    if (u > 0) {
      d1 /= u;
      d2 /= u;
      x1 *= u;
    }
  } else {
    if (q2 < 0) return clear();
    h = {rotm_diagonal, p1 / p2, -1, 1, x1 / y1};
    const R u = std::fma(h.h11, h.h22, R(1));
    // The weights trade places. The old d1 is read for d2 before d1 is overwritten.
    d1 = std::exchange(d2, d1 / u) / u;
    x1 = y1 * u;
  }

  // x1 and the first row go with d1, the second row with d2. Scaling also changes entries that
  // were an implied 1 or -1, so all four must then be stored.
  if (rescale(d1, x1, h.h11, h.h12)) h.flag = rotm_full;
  if (rescale(d2, h.h21, h.h22)) h.flag = rotm_full;
  h.store(param);
}

}  // namespace

template <class T>
void rotg_driver(T* a, T* b, real_of<T>* c, T* s) {
  construct_rotation(*a, *b, *c, *s);
}

template <class R>
void rotmg_driver(R* d1, R* d2, R* x1, R y1, R* param) {
  construct_modified_rotation(*d1, *d2, *x1, y1, param);
}

#define ZUPRA_ROTG(name, NAME, T)                                                      \
  template decltype(rotg_driver<T>) rotg_driver<T>;                                    \
  ZUPRA_EXPORT void name(T* a, T* b, real_of<T>* c, T* s) { rotg_driver(a, b, c, s); } \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_ROTG(srotg, SROTG, float)
ZUPRA_ROTG(drotg, DROTG, double)
ZUPRA_ROTG(crotg, CROTG, cfloat)
ZUPRA_ROTG(zrotg, ZROTG, cdouble)

#define ZUPRA_ROTMG(name, NAME, R)                                     \
  template decltype(rotmg_driver<R>) rotmg_driver<R>;                  \
  ZUPRA_EXPORT void name(R* d1, R* d2, R* x1, const R* y1, R* param) { \
    rotmg_driver(d1, d2, x1, *y1, param);                              \
  }                                                                    \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_ROTMG(srotmg, SROTMG, float)
ZUPRA_ROTMG(drotmg, DROTMG, double)

}  // namespace zupra::parallel::blas
