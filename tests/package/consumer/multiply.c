/*
 * Multiplies matrices of ones through the C and then the Fortran interface, with the runtime
 * started, and expects 2 * 20 + 20 = 60 in each element.
 */
#include <vorn/runtime.h>
#include <zupra/blas.h>
#include <zupra/cblas.h>

enum { N = 20 };

int main(void) {
  static double A[N * N], C[N * N];
  const long n = N;
  const double one = 1;
  for (int i = 0; i < N * N; ++i) A[i] = 1;

  if (vorn_start(0) != 0) return 1;
  cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, N, N, N, 2, A, N, A, N, 0, C, N);
  dgemm_("N", "T", &n, &n, &n, &one, A, &n, A, &n, &one, C, &n);
  vorn_stop();

  for (int i = 0; i < N * N; ++i)
    if (C[i] != 3 * N) return 1;
  return 0;
}
