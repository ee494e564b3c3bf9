/* Level 3: matrix products and solves. See <zupra/blas.h> for the conventions. */
#ifndef ZUPRA_LEVEL3_H
#define ZUPRA_LEVEL3_H

#include "zupra/common.h"

ZUPRA_BEGIN_C

/* C := alpha op(A) op(B) + beta C, where op(A) is m x k and op(B) is k x n. transa and transb are
 * 'N', 'T' (transposed) or 'C' (conjugated and transposed). With beta 0, C is not read. */
void sgemm(const char* transa, const char* transb, const long* m, const long* n, const long* k,
           const float* alpha, const float* A, const long* lda, const float* B, const long* ldb,
           const float* beta, float* C, const long* ldc);
void dgemm(const char* transa, const char* transb, const long* m, const long* n, const long* k,
           const double* alpha, const double* A, const long* lda, const double* B, const long* ldb,
           const double* beta, double* C, const long* ldc);
void cgemm(const char* transa, const char* transb, const long* m, const long* n, const long* k,
           const zupra_cfloat* alpha, const zupra_cfloat* A, const long* lda, const zupra_cfloat* B,
           const long* ldb, const zupra_cfloat* beta, zupra_cfloat* C, const long* ldc);
void zgemm(const char* transa, const char* transb, const long* m, const long* n, const long* k,
           const zupra_cdouble* alpha, const zupra_cdouble* A, const long* lda,
           const zupra_cdouble* B, const long* ldb, const zupra_cdouble* beta, zupra_cdouble* C,
           const long* ldc);
ZUPRA_ALIASES(sgemm, SGEMM, sgemm_);
ZUPRA_ALIASES(dgemm, DGEMM, dgemm_);
ZUPRA_ALIASES(cgemm, CGEMM, cgemm_);
ZUPRA_ALIASES(zgemm, ZGEMM, zgemm_);

ZUPRA_END_C

#endif
