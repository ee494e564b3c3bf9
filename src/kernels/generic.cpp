// The generic kernel set: portable loops.

#include <algorithm>

#include "kernels/kernel_object.h"

namespace zupra::kernels {
namespace {

// dst[p width + i] = src[i across + p along] for `steps` depth steps p.
template <bool Conjugate, class T>
void pack_tile(const T* src, long across, long along, int width, int steps, T* dst) {
  for (int p = 0; p < steps; ++p)
    for (int i = 0; i < width; ++i) *dst++ = conjugate_if(Conjugate, src[i * across + p * along]);
}

}  // namespace

template <class T>
kernel_object<T>::kernel_object() : kernel_object(512, 16, 1024 / sizeof(T), 8, 4) {}

template <class T>
void kernel_object<T>::pack_a(const T* src, long ld, T* dst) const {
  pack_tile<false>(src, 1, ld, MR, NR, dst);
}

template <class T>
void kernel_object<T>::pack_a_trans(const T* src, long ld, T* dst) const {
  pack_tile<false>(src, ld, 1, MR, NR, dst);
}

template <class T>
void kernel_object<T>::pack_a_conj_trans(const T* src, long ld, T* dst) const {
  pack_tile<true>(src, ld, 1, MR, NR, dst);
}

template <class T>
void kernel_object<T>::pack_b_trans(const T* src, long ld, T* dst) const {
  pack_tile<false>(src, 1, ld, NR, MR, dst);
}

template <class T>
void kernel_object<T>::pack_b_conj_trans(const T* src, long ld, T* dst) const {
  pack_tile<true>(src, 1, ld, NR, MR, dst);
}

template <class T>
void kernel_object<T>::pack_b(const T* src, long ld, T* dst) const {
  pack_tile<false>(src, ld, 1, NR, MR, dst);
}

template <class T>
void kernel_object<T>::micro_kernel(const T* alpha, int k, const T* A, const T* B, T* C, long ldc,
                                    bool overwrite) const {
  if (overwrite)
    for (int j = 0; j < NR; ++j) std::fill_n(C + j * ldc, MR, T());
  for (int p = 0; p < k; ++p, A += MR, B += NR)
    for (int j = 0; j < NR; ++j)
      for (int i = 0; i < MR; ++i)
        C[i + j * ldc] = mul_add(mul(*alpha, A[i]), B[j], C[i + j * ldc]);
}

template <class T>
void kernel_object<T>::micro_kernel_transposed(int k, const T* A, const T* B, T* C, long ldc,
                                               bool overwrite) const {
  if (overwrite)
    for (int i = 0; i < MR; ++i) std::fill_n(C + i * ldc, NR, T());
  for (int p = 0; p < k; ++p, A += MR, B += NR)
    for (int i = 0; i < MR; ++i)
      for (int j = 0; j < NR; ++j) C[j + i * ldc] = mul_add(B[j], A[i], C[j + i * ldc]);
}

template <class T>
void kernel_object<T>::axpy(long n, const T* alpha, const T* x, T* y) const {
  const T a = *alpha;
  for (long i = 0; i < n; ++i) y[i] = mul_add(a, x[i], y[i]);
}

template <class T>
void kernel_object<T>::scal(long n, const T* alpha, T* x) const {
  const T a = *alpha;
  if (is_zero(a))
    std::fill_n(x, n, T());
  else
    for (long i = 0; i < n; ++i) x[i] = mul(a, x[i]);
}

template class kernel_object<float>;
template class kernel_object<double>;
template class kernel_object<cfloat>;
template class kernel_object<cdouble>;

}  // namespace zupra::kernels
