// The loops over strided vectors that levels 1 and 2 share. They run on the calling thread, and
// hand contiguous vectors to the kernel object.
#pragma once

#include "frame/scalar.h"
#include "frame/views.h"
#include "kernels/kernel_object.h"

namespace zupra::parallel::blas {

// sum + x_0 y_0 + x_1 y_1 + ..., as one chain in the precision of `sum`, with x conjugated on
// request.
template <bool Conjugate, class T, class Sum>
Sum add_products(Sum sum, vector_view<const T> x, vector_view<const T> y) {
  for (long i = 0; i < y.size(); ++i)
    sum = mul_add(Sum(conjugate_if(Conjugate, x[i])), Sum(y[i]), sum);
  return sum;
}

// y += alpha x, also when alpha is zero. Inlined: a triangular solve runs thousands of short
// slices, and passing their views through memory would take a fifth of its time.
template <class T>
[[gnu::always_inline]] inline void axpy_serial(T alpha, vector_view<const T> x, vector_view<T> y) {
  // Running down both vectors, as an upper triangular solve does, pairs the same elements.
  if (x.inc() == y.inc() && (y.inc() == 1 || y.inc() == -1))
    return get_kernel<T>()->axpy(y.size(), &alpha, x.data(), y.data());
  for (long i = 0; i < y.size(); ++i) y[i] = mul_add(alpha, x[i], y[i]);
}

// x := alpha x. A zero alpha stores zeros unread.
template <class T>
void scal_serial(T alpha, vector_view<T> x) {
  if (x.inc() == 1) return get_kernel<T>()->scal(x.size(), &alpha, x.data());
  for (long i = 0; i < x.size(); ++i) x[i] = is_zero(alpha) ? T() : mul(alpha, x[i]);
}

}  // namespace zupra::parallel::blas
