// The vector steps of the triangular routines: level 1 with one contiguous operand, which the
// reversed forms read from its last element back.
//
// Up to 8 elements a step runs on the calling thread. A longer one runs as tasks, in a nested group
// if it is called from a task. These leave every thread's scratch alone.
#pragma once

#include "level1/level1.h"

namespace zupra::parallel::blas {

template <class T>
void parallel_copy(long n, const T* x, long incx, T* y, long incy = 1) {
  copy_driver(n, x, incx, y, incy);
}

template <class T>
void parallel_axpy(long n, const T* x, T* y, long incy, T alpha) {
  axpy_driver(n, alpha, x, 1, y, incy);
}

template <class T>
void parallel_axpy_reversed(long n, const T* x, T* y, long incy, T alpha) {
  axpy_driver(n, alpha, x, -1, y, incy);
}

template <class T>
T parallel_dot(long n, const T* x, const T* y, long incy) {
  return dot_driver(n, x, 1, y, incy);
}

template <class T>
T parallel_dot_reversed(long n, const T* x, const T* y, long incy) {
  return dot_driver(n, x, -1, y, incy);
}

template <class T>
T parallel_dotc(long n, const T* x, const T* y, long incy) {
  return dotc_driver(n, x, 1, y, incy);
}

template <class T>
T parallel_dotc_reversed(long n, const T* x, const T* y, long incy) {
  return dotc_driver(n, x, -1, y, incy);
}

}  // namespace zupra::parallel::blas
