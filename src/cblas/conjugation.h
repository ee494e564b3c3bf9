// No driver multiplies by conj(A) without transposing it, which some row-major calls need. They use
// conj(A) x = conj(A conj(x)) instead, and conjugate their vectors.
#pragma once

#include "frame/memory.h"
#include "frame/scalar.h"
#include "frame/views.h"

namespace zupra::cblas {

template <class T>
void conjugate_in_place(long n, T* x, long inc) {
  const vector_view v(n, x, inc);
  for (long i = 0; i < n; ++i) v[i] = conjugate(v[i]);
}

template <class T>
void conjugated_copy(long n, const T* x, long inc, T* dst) {
  const vector_view v(n, x, inc);
  for (long i = 0; i < n; ++i) dst[i] = conjugate(v[i]);
}

// Keeps the caller's vector conjugated until the end of the scope, even if an exception ends it.
template <class T>
class scoped_conjugation {
 public:
  scoped_conjugation(long n, T* x, long inc) : n_(n), x_(x), inc_(inc) {
    conjugate_in_place(n_, x_, inc_);
  }
  scoped_conjugation(const scoped_conjugation&) = delete;
  ~scoped_conjugation() { conjugate_in_place(n_, x_, inc_); }

 private:
  long n_;
  T* x_;
  long inc_;
};

// Calls use(copy) with a contiguous, conjugated copy of x, unless there is no memory for it. A
// negative length gets none either, but goes on for the driver to report.
template <class T, class Use>
void with_conjugated_copy(long n, const T* x, long inc, Use use) {
  const aligned_buffer<T> copy = allocate_aligned<T>(n);
  if (!copy && n > 0) return;
  conjugated_copy(n, x, inc, copy.get());
  use(copy.get());
}

}  // namespace zupra::cblas
