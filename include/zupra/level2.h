/* Level 2: matrix-vector products and rank updates. See <zupra/blas.h> for the conventions.
 *
 * - No increment may be 0. With alpha 0, a product reads nothing of A and an update does nothing.
 *   With beta 0, the old y has no effect, even if it holds NaN.
 * - Of a symmetric or Hermitian matrix only the triangle uplo, 'U' or 'L', is read and written. A
 *   packed triangle AP holds its columns one after another, without gaps.
 * - The imaginary parts of a Hermitian diagonal are ignored, and an update sets them to 0.
 * - The last bits of a band, symmetric or Hermitian product may depend on the number of execution
 *   contexts. */
#ifndef ZUPRA_LEVEL2_H
#define ZUPRA_LEVEL2_H

#include "zupra/common.h"

ZUPRA_BEGIN_C

/* y := alpha op(A) x + beta y, where A is m x n and trans is 'N', 'T' (transposed) or 'C'
 * (conjugated and transposed). If m or n is 0, y stays as it is, whatever beta. For 'N', column j
 * is not read where x_j is 0. */
void sgemv(const char* trans, const long* m, const long* n, const float* alpha, const float* A,
           const long* lda, const float* x, const long* incx, const float* beta, float* y,
           const long* incy);
void dgemv(const char* trans, const long* m, const long* n, const double* alpha, const double* A,
           const long* lda, const double* x, const long* incx, const double* beta, double* y,
           const long* incy);
void cgemv(const char* trans, const long* m, const long* n, const zupra_cfloat* alpha,
           const zupra_cfloat* A, const long* lda, const zupra_cfloat* x, const long* incx,
           const zupra_cfloat* beta, zupra_cfloat* y, const long* incy);
void zgemv(const char* trans, const long* m, const long* n, const zupra_cdouble* alpha,
           const zupra_cdouble* A, const long* lda, const zupra_cdouble* x, const long* incx,
           const zupra_cdouble* beta, zupra_cdouble* y, const long* incy);
ZUPRA_ALIASES(sgemv, SGEMV, sgemv_);
ZUPRA_ALIASES(dgemv, DGEMV, dgemv_);
ZUPRA_ALIASES(cgemv, CGEMV, cgemv_);
ZUPRA_ALIASES(zgemv, ZGEMV, zgemv_);

/* The same for a band of kl diagonals below the main one and ku above it. Element (i, j), counted
 * from 0, lies at A[ku + i - j + j lda]. */
void sgbmv(const char* trans, const long* m, const long* n, const long* kl, const long* ku,
           const float* alpha, const float* A, const long* lda, const float* x, const long* incx,
           const float* beta, float* y, const long* incy);
void dgbmv(const char* trans, const long* m, const long* n, const long* kl, const long* ku,
           const double* alpha, const double* A, const long* lda, const double* x, const long* incx,
           const double* beta, double* y, const long* incy);
void cgbmv(const char* trans, const long* m, const long* n, const long* kl, const long* ku,
           const zupra_cfloat* alpha, const zupra_cfloat* A, const long* lda, const zupra_cfloat* x,
           const long* incx, const zupra_cfloat* beta, zupra_cfloat* y, const long* incy);
void zgbmv(const char* trans, const long* m, const long* n, const long* kl, const long* ku,
           const zupra_cdouble* alpha, const zupra_cdouble* A, const long* lda,
           const zupra_cdouble* x, const long* incx, const zupra_cdouble* beta, zupra_cdouble* y,
           const long* incy);
ZUPRA_ALIASES(sgbmv, SGBMV, sgbmv_);
ZUPRA_ALIASES(dgbmv, DGBMV, dgbmv_);
ZUPRA_ALIASES(cgbmv, CGBMV, cgbmv_);
ZUPRA_ALIASES(zgbmv, ZGBMV, zgbmv_);

/* y := alpha A x + beta y for a symmetric or Hermitian A of order n. */
void ssymv(const char* uplo, const long* n, const float* alpha, const float* A, const long* lda,
           const float* x, const long* incx, const float* beta, float* y, const long* incy);
void dsymv(const char* uplo, const long* n, const double* alpha, const double* A, const long* lda,
           const double* x, const long* incx, const double* beta, double* y, const long* incy);
void chemv(const char* uplo, const long* n, const zupra_cfloat* alpha, const zupra_cfloat* A,
           const long* lda, const zupra_cfloat* x, const long* incx, const zupra_cfloat* beta,
           zupra_cfloat* y, const long* incy);
void zhemv(const char* uplo, const long* n, const zupra_cdouble* alpha, const zupra_cdouble* A,
           const long* lda, const zupra_cdouble* x, const long* incx, const zupra_cdouble* beta,
           zupra_cdouble* y, const long* incy);
ZUPRA_ALIASES(ssymv, SSYMV, ssymv_);
ZUPRA_ALIASES(dsymv, DSYMV, dsymv_);
ZUPRA_ALIASES(chemv, CHEMV, chemv_);
ZUPRA_ALIASES(zhemv, ZHEMV, zhemv_);

/* The same for a packed triangle. */
void sspmv(const char* uplo, const long* n, const float* alpha, const float* AP, const float* x,
           const long* incx, const float* beta, float* y, const long* incy);
void dspmv(const char* uplo, const long* n, const double* alpha, const double* AP, const double* x,
           const long* incx, const double* beta, double* y, const long* incy);
void chpmv(const char* uplo, const long* n, const zupra_cfloat* alpha, const zupra_cfloat* AP,
           const zupra_cfloat* x, const long* incx, const zupra_cfloat* beta, zupra_cfloat* y,
           const long* incy);
void zhpmv(const char* uplo, const long* n, const zupra_cdouble* alpha, const zupra_cdouble* AP,
           const zupra_cdouble* x, const long* incx, const zupra_cdouble* beta, zupra_cdouble* y,
           const long* incy);
ZUPRA_ALIASES(sspmv, SSPMV, sspmv_);
ZUPRA_ALIASES(dspmv, DSPMV, dspmv_);
ZUPRA_ALIASES(chpmv, CHPMV, chpmv_);
ZUPRA_ALIASES(zhpmv, ZHPMV, zhpmv_);

/* The same for a band of k diagonals on each side. Element (i, j) lies at A[k + i - j + j lda] for
 * 'U' and at A[i - j + j lda] for 'L'. */
void ssbmv(const char* uplo, const long* n, const long* k, const float* alpha, const float* A,
           const long* lda, const float* x, const long* incx, const float* beta, float* y,
           const long* incy);
void dsbmv(const char* uplo, const long* n, const long* k, const double* alpha, const double* A,
           const long* lda, const double* x, const long* incx, const double* beta, double* y,
           const long* incy);
void chbmv(const char* uplo, const long* n, const long* k, const zupra_cfloat* alpha,
           const zupra_cfloat* A, const long* lda, const zupra_cfloat* x, const long* incx,
           const zupra_cfloat* beta, zupra_cfloat* y, const long* incy);
void zhbmv(const char* uplo, const long* n, const long* k, const zupra_cdouble* alpha,
           const zupra_cdouble* A, const long* lda, const zupra_cdouble* x, const long* incx,
           const zupra_cdouble* beta, zupra_cdouble* y, const long* incy);
ZUPRA_ALIASES(ssbmv, SSBMV, ssbmv_);
ZUPRA_ALIASES(dsbmv, DSBMV, dsbmv_);
ZUPRA_ALIASES(chbmv, CHBMV, chbmv_);
ZUPRA_ALIASES(zhbmv, ZHBMV, zhbmv_);

/* A := alpha x y^T + A for an m x n matrix; the gerc routines conjugate y. Column j is not touched
 * where y_j is 0. */
void sger(const long* m, const long* n, const float* alpha, const float* x, const long* incx,
          const float* y, const long* incy, float* A, const long* lda);
void dger(const long* m, const long* n, const double* alpha, const double* x, const long* incx,
          const double* y, const long* incy, double* A, const long* lda);
void cgeru(const long* m, const long* n, const zupra_cfloat* alpha, const zupra_cfloat* x,
           const long* incx, const zupra_cfloat* y, const long* incy, zupra_cfloat* A,
           const long* lda);
void zgeru(const long* m, const long* n, const zupra_cdouble* alpha, const zupra_cdouble* x,
           const long* incx, const zupra_cdouble* y, const long* incy, zupra_cdouble* A,
           const long* lda);
void cgerc(const long* m, const long* n, const zupra_cfloat* alpha, const zupra_cfloat* x,
           const long* incx, const zupra_cfloat* y, const long* incy, zupra_cfloat* A,
           const long* lda);
void zgerc(const long* m, const long* n, const zupra_cdouble* alpha, const zupra_cdouble* x,
           const long* incx, const zupra_cdouble* y, const long* incy, zupra_cdouble* A,
           const long* lda);
ZUPRA_ALIASES(sger, SGER, sger_);
ZUPRA_ALIASES(dger, DGER, dger_);
ZUPRA_ALIASES(cgeru, CGERU, cgeru_);
ZUPRA_ALIASES(zgeru, ZGERU, zgeru_);
ZUPRA_ALIASES(cgerc, CGERC, cgerc_);
ZUPRA_ALIASES(zgerc, ZGERC, zgerc_);

/* A := alpha x x^H + A for a symmetric or Hermitian A of order n. alpha is real. */
void ssyr(const char* uplo, const long* n, const float* alpha, const float* x, const long* incx,
          float* A, const long* lda);
void dsyr(const char* uplo, const long* n, const double* alpha, const double* x, const long* incx,
          double* A, const long* lda);
void cher(const char* uplo, const long* n, const float* alpha, const zupra_cfloat* x,
          const long* incx, zupra_cfloat* A, const long* lda);
void zher(const char* uplo, const long* n, const double* alpha, const zupra_cdouble* x,
          const long* incx, zupra_cdouble* A, const long* lda);
ZUPRA_ALIASES(ssyr, SSYR, ssyr_);
ZUPRA_ALIASES(dsyr, DSYR, dsyr_);
ZUPRA_ALIASES(cher, CHER, cher_);
ZUPRA_ALIASES(zher, ZHER, zher_);

/* The same for a packed triangle. */
void sspr(const char* uplo, const long* n, const float* alpha, const float* x, const long* incx,
          float* AP);
void dspr(const char* uplo, const long* n, const double* alpha, const double* x, const long* incx,
          double* AP);
void chpr(const char* uplo, const long* n, const float* alpha, const zupra_cfloat* x,
          const long* incx, zupra_cfloat* AP);
void zhpr(const char* uplo, const long* n, const double* alpha, const zupra_cdouble* x,
          const long* incx, zupra_cdouble* AP);
ZUPRA_ALIASES(sspr, SSPR, sspr_);
ZUPRA_ALIASES(dspr, DSPR, dspr_);
ZUPRA_ALIASES(chpr, CHPR, chpr_);
ZUPRA_ALIASES(zhpr, ZHPR, zhpr_);

/* A := alpha x y^H + conj(alpha) y x^H + A for a symmetric or Hermitian A of order n. */
void ssyr2(const char* uplo, const long* n, const float* alpha, const float* x, const long* incx,
           const float* y, const long* incy, float* A, const long* lda);
void dsyr2(const char* uplo, const long* n, const double* alpha, const double* x, const long* incx,
           const double* y, const long* incy, double* A, const long* lda);
void cher2(const char* uplo, const long* n, const zupra_cfloat* alpha, const zupra_cfloat* x,
           const long* incx, const zupra_cfloat* y, const long* incy, zupra_cfloat* A,
           const long* lda);
void zher2(const char* uplo, const long* n, const zupra_cdouble* alpha, const zupra_cdouble* x,
           const long* incx, const zupra_cdouble* y, const long* incy, zupra_cdouble* A,
           const long* lda);
ZUPRA_ALIASES(ssyr2, SSYR2, ssyr2_);
ZUPRA_ALIASES(dsyr2, DSYR2, dsyr2_);
ZUPRA_ALIASES(cher2, CHER2, cher2_);
ZUPRA_ALIASES(zher2, ZHER2, zher2_);

/* The same for a packed triangle. */
void sspr2(const char* uplo, const long* n, const float* alpha, const float* x, const long* incx,
           const float* y, const long* incy, float* AP);
void dspr2(const char* uplo, const long* n, const double* alpha, const double* x, const long* incx,
           const double* y, const long* incy, double* AP);
void chpr2(const char* uplo, const long* n, const zupra_cfloat* alpha, const zupra_cfloat* x,
           const long* incx, const zupra_cfloat* y, const long* incy, zupra_cfloat* AP);
void zhpr2(const char* uplo, const long* n, const zupra_cdouble* alpha, const zupra_cdouble* x,
           const long* incx, const zupra_cdouble* y, const long* incy, zupra_cdouble* AP);
ZUPRA_ALIASES(sspr2, SSPR2, sspr2_);
ZUPRA_ALIASES(dspr2, DSPR2, dspr2_);
ZUPRA_ALIASES(chpr2, CHPR2, chpr2_);
ZUPRA_ALIASES(zhpr2, ZHPR2, zhpr2_);

ZUPRA_END_C

#endif
