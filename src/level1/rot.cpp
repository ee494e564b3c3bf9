// Applying a plane rotation, or a modified one, to a pair of vectors.

#include <tuple>
#include <utility>

#include "frame/export.h"
#include "level1/level1.h"
#include "level1/slices.h"

namespace zupra::parallel::blas {

// a u + b v with b v rounded first, for each part of complex u and v.
template <class R, class T>
T weighted_sum(R a, T u, R b, T v) {
  // Real factors act on the two parts separately, so the complex case calls this function once per
  // part, and each call ends in a single fma.
  if constexpr (is_complex<T>)
    return {weighted_sum(a, u.real(), b, v.real()), weighted_sum(a, u.imag(), b, v.imag())};
  else
    return std::fma(a, u, b * v);
}

// (x_i, y_i) := map(x_i, y_i).
template <class T, class Map>
void map_pairs(vector_view<T> x, vector_view<T> y, Map map) {
  // map returns both new values before either is stored, so the new y is computed from the old x.
  for_each_pair(x, y, [=](T& xi, T& yi) { std::tie(xi, yi) = map(xi, yi); });
}

// The entries come column by column, the order in which param holds them: x gets h11 x + h12 y,
// and y gets h21 x + h22 y.
template <class T, class R>
void apply_matrix(vector_view<T> x, vector_view<T> y, R h11, R h21, R h12, R h22) {
  map_pairs(x, y, [=](T w, T z) {
    return std::pair(weighted_sum(h11, w, h12, z), weighted_sum(h21, w, h22, z));
  });
}

template <class T, class S>
void rot_serial(vector_view<T> x, vector_view<T> y, S c, S s) {
  // This makes x := c x + s y and y := c y - s x. With c = 0.6 and s = 0.8 the pair (3, 4) becomes
  // (5, 0), up to rounding.
  apply_matrix(x, y, c, -s, s, c);
}

template <class T, class S>
struct rot_object {
  long n;
  T* x;
  long incx;
  T* y;
  long incy;
  S c, s;
};

template <class T, class S>
void rot_task_run(const task_object<rot_object<T, S>>& task, scratch&) {
  rot_serial(x_slice(task), y_slice(task), task.record->c, task.record->s);
}
ZUPRA_TASK_TYPE(rot_object, rot_task_run)

template <class T, class S>
void rot_driver(long n, T* x, long incx, T* y, long incy, S c, S s) {
  if (n <= 0) return;
  // A rotation writes both vectors, so both increments count. With a zero increment, a pair
  // depends on the result of the one before, an order that slices running side by side would not
  // keep.
  if (runs_serially(n, incx, incy)) return rot_serial<T>({n, x, incx}, {n, y, incy}, c, s);
  launch_slices<T>(rot_object<T, S>{n, x, incx, y, incy, c, s});
}

// Reads only the entries of param that its flag does not imply.
template <class R>
void rotm_serial(vector_view<R> x, vector_view<R> y, const R* param) {
  const R flag = param[0];
  // rotm_identity is negative too and would pass for a full matrix here, so rotm_driver has to
  // turn it away first.
  if (flag < 0) {
    apply_matrix(x, y, param[1], param[2], param[3], param[4]);
  } else if (flag == 0) {
    // The diagonal is taken as 1. With h21 = 2 and h12 = 3, the pair (1, 4) becomes (1 + 12, 2 +
    // 4) = (13, 6).
    const R h21 = param[2], h12 = param[3];
    map_pairs(x, y, [=](R w, R z) { return std::pair(std::fma(z, h12, w), std::fma(w, h21, z)); });
  } else {
    // The other two entries are taken as h12 = 1 and h21 = -1. With h11 = 2 and h22 = 3, the pair
    // (1, 4) becomes (2 + 4, 12 - 1) = (6, 11).
    const R h11 = param[1], h22 = param[4];
    map_pairs(x, y, [=](R w, R z) { return std::pair(std::fma(w, h11, z), std::fma(z, h22, -w)); });
  }
}

template <class R>
struct rotm_object {
  long n;
  R* x;
  long incx;
  R* y;
  long incy;
  // Points at the caller's array and is no copy, so the values must stay in place and unchanged
  // until the last slice has read them.
  const R* param;
};

template <class R>
void rotm_task_run(const task_object<rotm_object<R>>& task, scratch&) {
  rotm_serial(x_slice(task), y_slice(task), task.record->param);
}
ZUPRA_TASK_TYPE(rotm_object, rotm_task_run)

template <class R>
void rotm_driver(long n, R* x, long incx, R* y, long incy, const R* param) {
  // n is tested first, so a call with empty vectors does not read param.
  if (n <= 0 || param[0] == rotm_identity) return;
  if (runs_serially(n, incx, incy)) return rotm_serial<R>({n, x, incx}, {n, y, incy}, param);
  launch_slices<R>(rotm_object<R>{n, x, incx, y, incy, param});
}

// S is given along with T because it has no default: csrot and zdrot pair complex vectors with a
// real c and s.
#define ZUPRA_ROT(name, NAME, T, S)                                                     \
  template decltype(rot_driver<T, S>) rot_driver<T, S>;                                 \
  ZUPRA_EXPORT void name(const long* n, T* x, const long* incx, T* y, const long* incy, \
                         const S* c, const S* s) {                                      \
    rot_driver(*n, x, *incx, y, *incy, *c, *s);                                         \
  }                                                                                     \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_ROT(srot, SROT, float, float)
ZUPRA_ROT(drot, DROT, double, double)
ZUPRA_ROT(csrot, CSROT, cfloat, float)
ZUPRA_ROT(zdrot, ZDROT, cdouble, double)

#define ZUPRA_ROTM(name, NAME, R)                                                       \
  template decltype(rotm_driver<R>) rotm_driver<R>;                                     \
  ZUPRA_EXPORT void name(const long* n, R* x, const long* incx, R* y, const long* incy, \
                         const R* param) {                                              \
    rotm_driver(*n, x, *incx, y, *incy, param);                                         \
  }                                                                                     \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_ROTM(srotm, SROTM, float)
ZUPRA_ROTM(drotm, DROTM, double)

}  // namespace zupra::parallel::blas
