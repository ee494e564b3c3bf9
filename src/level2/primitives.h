// The vector operations under the level-2 routines. They run on the calling thread, check nothing,
// and do nothing for a length below 1.
//
// In the named forms one operand is contiguous and the other is a vector as the interface passes
// it: by its lowest address, with an increment of either sign.
#pragma once

#include <cstdlib>
#include <cstring>

#include "frame/scalar.h"
#include "frame/views.h"
#include "level1/loops.h"

namespace zupra::parallel::blas {

template <class T>
void gather_strided(long n, const T* src, long incsrc, T* dst) {
  if (n < 1) return;
  if (incsrc == 1) return void(std::memcpy(dst, src, n * sizeof(T)));
  const vector_view from(n, src, incsrc);
  for (long i = 0; i < n; ++i) dst[i] = from[i];
}

template <class T>
void scatter_strided(long n, const T* src, T* dst, long incdst) {
  if (n < 1) return;
  if (incdst == 1) return void(std::memcpy(dst, src, n * sizeof(T)));
  const vector_view to(n, dst, incdst);
  for (long i = 0; i < n; ++i) to[i] = src[i];
}

template <class T>
T dot_unit_x(long n, const T* x, const T* y, long incy) {
  return add_products<false, T>(T(), {n, x, 1}, {n, y, incy});
}

template <class T>
T dotc_unit_x(long n, const T* x, const T* y, long incy) {
  return add_products<true, T>(T(), {n, x, 1}, {n, y, incy});
}

// The reversed forms read x from its last element back.
template <class T>
T dot_reversed_x(long n, const T* x, const T* y, long incy) {
  return add_products<false, T>(T(), {n, x, -1}, {n, y, incy});
}

template <class T>
T dotc_reversed_x(long n, const T* x, const T* y, long incy) {
  return add_products<true, T>(T(), {n, x, -1}, {n, y, incy});
}

// y += alpha x. With a zero alpha, neither vector is touched.
template <class T>
void add_multiple(T alpha, vector_view<const T> x, vector_view<T> y) {
  if (y.size() > 0 && !is_zero(alpha)) axpy_serial(alpha, x, y);
}

template <class T>
void axpy_unit_x(long n, const T* x, T* y, long incy, T alpha) {
  add_multiple(alpha, {n, x, 1}, {n, y, incy});
}

template <class T>
void axpy_unit_y(long n, const T* x, long incx, T* y, T alpha) {
  add_multiple(alpha, {n, x, incx}, {n, y, 1});
}

template <class T>
void axpy_reversed_x(long n, const T* x, T* y, long incy, T alpha) {
  add_multiple(alpha, {n, x, -1}, {n, y, incy});
}

// y := beta y, for positive increments only. A zero beta stores zeros unread.
template <class T>
void scale_vector(long n, T* y, long incy, T beta) {
  if (n > 0 && incy > 0) scal_serial(beta, {n, y, incy});
}

// The first step of every product y := alpha A x + beta y. Returns whether there is more to do.
template <class T>
[[nodiscard]] bool start_product(T alpha, T beta, vector_view<T> y) {
  if (!is_one(beta)) scale_vector(y.size(), y.data(), y.size() > 1 ? std::labs(y.inc()) : 1, beta);
  return !is_zero(alpha);
}

}  // namespace zupra::parallel::blas
