// The vector routines with their arguments by value. None checks its arguments; <zupra/level1.h>
// says what each computes. R is the real type of T.
#pragma once

#include "frame/scalar.h"

namespace zupra::parallel::blas {

template <class T>
T dot_driver(long n, const T* x, long incx, const T* y, long incy);

// Also for real T, where it equals dot_driver.
template <class T>
T dotc_driver(long n, const T* x, long incx, const T* y, long incy);

// DSDOT and SDSDOT: elements of T, summed in Wide.
template <class T, class Wide = double>
Wide sdot_driver(long n, const T* x, long incx, const T* y, long incy);
template <class T, class Wide = double>
T sdot_b_driver(long n, T sb, const T* x, long incx, const T* y, long incy);

template <class T>
void axpy_driver(long n, T alpha, const T* x, long incx, T* y, long incy);
template <class T>
void axpby_driver(long n, T alpha, const T* x, long incx, T beta, T* y, long incy);

template <class T>
void copy_driver(long n, const T* x, long incx, T* y, long incy);
template <class T>
void swap_driver(long n, T* x, long incx, T* y, long incy);

// S is T or its real type.
template <class T, class S>
void scal_driver(long n, S alpha, T* x, long incx);

template <class T, class R = real_of<T>>
long amax_driver(long n, const T* x, long incx);
template <class T, class R = real_of<T>>
long amin_driver(long n, const T* x, long incx);

template <class T, class R = real_of<T>>
R asum_driver(long n, const T* x, long incx);
template <class T, class R = real_of<T>>
R nrm2_driver(long n, const T* x, long incx);

// S is the real type of T.
template <class T, class S>
void rot_driver(long n, T* x, long incx, T* y, long incy, S c, S s);
template <class R>
void rotm_driver(long n, R* x, long incx, R* y, long incy, const R* param);

// What param[0] says of a modified rotation: which entries of its matrix are stored.
enum rotm_flag { rotm_identity = -2, rotm_full = -1, rotm_off_diagonal = 0, rotm_diagonal = 1 };

// b is written only if T is real.
template <class T>
void rotg_driver(T* a, T* b, real_of<T>* c, T* s);
template <class R>
void rotmg_driver(R* d1, R* d2, R* x1, R y1, R* param);

// |Re z| + |Im z|: CABS1, and the magnitude by which elements are compared and summed.
template <class T>
real_of<T> cabs1(T z) {
  if constexpr (is_complex<T>)
    return ABS(REAL(z)) + ABS(IMAG(z));
  else
    return ABS(z);
}

}  // namespace zupra::parallel::blas
