/* Level 2: triangular products and solves. See <zupra/blas.h> for the conventions.
 *
 * A is n x n, and upper (uplo 'U') or lower ('L') triangular. op(A) is A (trans 'N'), its transpose
 * ('T') or its conjugate transpose ('C'). With diag 'U' the diagonal is taken as 1 and not read;
 * with 'N' it is stored. Element (i, j) of the triangle, counted from 0, lies at
 *
 *                                 upper                      lower
 *   ?tr  full                     A[i + j lda]               A[i + j lda]
 *   ?tp  packed                   AP[i + j (j + 1) / 2]      AP[i + j (2 n - j - 1) / 2]
 *   ?tb  band, |i - j| <= k       A[k + i - j + j lda]       A[i - j + j lda] */
#ifndef ZUPRA_TRIANGULAR_H
#define ZUPRA_TRIANGULAR_H

#include "zupra/common.h"

ZUPRA_BEGIN_C

/* x := op(A) x. With trans 'N', the column of a zero x_j is not read. Above order 8, or k above
 * 8, the product needs a copy of x: if there is no memory for it, that is reported and x stays
 * as it was. */
void strmv(const char* uplo, const char* trans, const char* diag, const long* n, const float* A,
           const long* lda, float* x, const long* incx);
void dtrmv(const char* uplo, const char* trans, const char* diag, const long* n, const double* A,
           const long* lda, double* x, const long* incx);
void ctrmv(const char* uplo, const char* trans, const char* diag, const long* n,
           const zupra_cfloat* A, const long* lda, zupra_cfloat* x, const long* incx);
void ztrmv(const char* uplo, const char* trans, const char* diag, const long* n,
           const zupra_cdouble* A, const long* lda, zupra_cdouble* x, const long* incx);
void stpmv(const char* uplo, const char* trans, const char* diag, const long* n, const float* AP,
           float* x, const long* incx);
void dtpmv(const char* uplo, const char* trans, const char* diag, const long* n, const double* AP,
           double* x, const long* incx);
void ctpmv(const char* uplo, const char* trans, const char* diag, const long* n,
           const zupra_cfloat* AP, zupra_cfloat* x, const long* incx);
void ztpmv(const char* uplo, const char* trans, const char* diag, const long* n,
           const zupra_cdouble* AP, zupra_cdouble* x, const long* incx);
void stbmv(const char* uplo, const char* trans, const char* diag, const long* n, const long* k,
           const float* A, const long* lda, float* x, const long* incx);
void dtbmv(const char* uplo, const char* trans, const char* diag, const long* n, const long* k,
           const double* A, const long* lda, double* x, const long* incx);
void ctbmv(const char* uplo, const char* trans, const char* diag, const long* n, const long* k,
           const zupra_cfloat* A, const long* lda, zupra_cfloat* x, const long* incx);
void ztbmv(const char* uplo, const char* trans, const char* diag, const long* n, const long* k,
           const zupra_cdouble* A, const long* lda, zupra_cdouble* x, const long* incx);
ZUPRA_ALIASES(strmv, STRMV, strmv_);
ZUPRA_ALIASES(dtrmv, DTRMV, dtrmv_);
ZUPRA_ALIASES(ctrmv, CTRMV, ctrmv_);
ZUPRA_ALIASES(ztrmv, ZTRMV, ztrmv_);
ZUPRA_ALIASES(stpmv, STPMV, stpmv_);
ZUPRA_ALIASES(dtpmv, DTPMV, dtpmv_);
ZUPRA_ALIASES(ctpmv, CTPMV, ctpmv_);
ZUPRA_ALIASES(ztpmv, ZTPMV, ztpmv_);
ZUPRA_ALIASES(stbmv, STBMV, stbmv_);
ZUPRA_ALIASES(dtbmv, DTBMV, dtbmv_);
ZUPRA_ALIASES(ctbmv, CTBMV, ctbmv_);
ZUPRA_ALIASES(ztbmv, ZTBMV, ztbmv_);

/* Solves op(A) x = b, where x holds b on entry. A zero on the diagonal is not detected, and
 * gives infinities or NaNs; with trans 'N', though, the column of a zero x_j is not read. */
void strsv(const char* uplo, const char* trans, const char* diag, const long* n, const float* A,
           const long* lda, float* x, const long* incx);
void dtrsv(const char* uplo, const char* trans, const char* diag, const long* n, const double* A,
           const long* lda, double* x, const long* incx);
void ctrsv(const char* uplo, const char* trans, const char* diag, const long* n,
           const zupra_cfloat* A, const long* lda, zupra_cfloat* x, const long* incx);
void ztrsv(const char* uplo, const char* trans, const char* diag, const long* n,
           const zupra_cdouble* A, const long* lda, zupra_cdouble* x, const long* incx);
void stpsv(const char* uplo, const char* trans, const char* diag, const long* n, const float* AP,
           float* x, const long* incx);
void dtpsv(const char* uplo, const char* trans, const char* diag, const long* n, const double* AP,
           double* x, const long* incx);
void ctpsv(const char* uplo, const char* trans, const char* diag, const long* n,
           const zupra_cfloat* AP, zupra_cfloat* x, const long* incx);
void ztpsv(const char* uplo, const char* trans, const char* diag, const long* n,
           const zupra_cdouble* AP, zupra_cdouble* x, const long* incx);
void stbsv(const char* uplo, const char* trans, const char* diag, const long* n, const long* k,
           const float* A, const long* lda, float* x, const long* incx);
void dtbsv(const char* uplo, const char* trans, const char* diag, const long* n, const long* k,
           const double* A, const long* lda, double* x, const long* incx);
void ctbsv(const char* uplo, const char* trans, const char* diag, const long* n, const long* k,
           const zupra_cfloat* A, const long* lda, zupra_cfloat* x, const long* incx);
void ztbsv(const char* uplo, const char* trans, const char* diag, const long* n, const long* k,
           const zupra_cdouble* A, const long* lda, zupra_cdouble* x, const long* incx);
ZUPRA_ALIASES(strsv, STRSV, strsv_);
ZUPRA_ALIASES(dtrsv, DTRSV, dtrsv_);
ZUPRA_ALIASES(ctrsv, CTRSV, ctrsv_);
ZUPRA_ALIASES(ztrsv, ZTRSV, ztrsv_);
ZUPRA_ALIASES(stpsv, STPSV, stpsv_);
ZUPRA_ALIASES(dtpsv, DTPSV, dtpsv_);
ZUPRA_ALIASES(ctpsv, CTPSV, ctpsv_);
ZUPRA_ALIASES(ztpsv, ZTPSV, ztpsv_);
ZUPRA_ALIASES(stbsv, STBSV, stbsv_);
ZUPRA_ALIASES(dtbsv, DTBSV, dtbsv_);
ZUPRA_ALIASES(ctbsv, CTBSV, ctbsv_);
ZUPRA_ALIASES(ztbsv, ZTBSV, ztbsv_);

ZUPRA_END_C

#endif
