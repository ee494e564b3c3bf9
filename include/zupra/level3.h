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

/* C := alpha A B + beta C for side 'L', alpha B A + beta C for 'R', where B and C are m x n and A
 * is symmetric (symm) or Hermitian (hemm). Of A only the triangle uplo, 'U' or 'L', is read, and of
 * a Hermitian diagonal only the real parts. With beta 0, C is not read. */
void ssymm(const char* side, const char* uplo, const long* m, const long* n, const float* alpha,
           const float* A, const long* lda, const float* B, const long* ldb, const float* beta,
           float* C, const long* ldc);
void dsymm(const char* side, const char* uplo, const long* m, const long* n, const double* alpha,
           const double* A, const long* lda, const double* B, const long* ldb, const double* beta,
           double* C, const long* ldc);
void csymm(const char* side, const char* uplo, const long* m, const long* n,
           const zupra_cfloat* alpha, const zupra_cfloat* A, const long* lda, const zupra_cfloat* B,
           const long* ldb, const zupra_cfloat* beta, zupra_cfloat* C, const long* ldc);
void zsymm(const char* side, const char* uplo, const long* m, const long* n,
           const zupra_cdouble* alpha, const zupra_cdouble* A, const long* lda,
           const zupra_cdouble* B, const long* ldb, const zupra_cdouble* beta, zupra_cdouble* C,
           const long* ldc);
void chemm(const char* side, const char* uplo, const long* m, const long* n,
           const zupra_cfloat* alpha, const zupra_cfloat* A, const long* lda, const zupra_cfloat* B,
           const long* ldb, const zupra_cfloat* beta, zupra_cfloat* C, const long* ldc);
void zhemm(const char* side, const char* uplo, const long* m, const long* n,
           const zupra_cdouble* alpha, const zupra_cdouble* A, const long* lda,
           const zupra_cdouble* B, const long* ldb, const zupra_cdouble* beta, zupra_cdouble* C,
           const long* ldc);
ZUPRA_ALIASES(ssymm, SSYMM, ssymm_);
ZUPRA_ALIASES(dsymm, DSYMM, dsymm_);
ZUPRA_ALIASES(csymm, CSYMM, csymm_);
ZUPRA_ALIASES(zsymm, ZSYMM, zsymm_);
ZUPRA_ALIASES(chemm, CHEMM, chemm_);
ZUPRA_ALIASES(zhemm, ZHEMM, zhemm_);

/* syrk: C := alpha A A^T + beta C for trans 'N', where A is n x k, and alpha A^T A + beta C for
 * 'T', where A is k x n. 'C' means 'T', also for complex matrices: nothing is conjugated. herk: the
 * same with A^H and real scalars; trans is 'N' or 'C'. The imaginary parts of C's diagonal are
 * ignored and become 0, unless beta is 1 and alpha or k is 0. Only the triangle uplo of C is
 * touched. With beta 0, it is not read. */
void ssyrk(const char* uplo, const char* trans, const long* n, const long* k, const float* alpha,
           const float* A, const long* lda, const float* beta, float* C, const long* ldc);
void dsyrk(const char* uplo, const char* trans, const long* n, const long* k, const double* alpha,
           const double* A, const long* lda, const double* beta, double* C, const long* ldc);
void csyrk(const char* uplo, const char* trans, const long* n, const long* k,
           const zupra_cfloat* alpha, const zupra_cfloat* A, const long* lda,
           const zupra_cfloat* beta, zupra_cfloat* C, const long* ldc);
void zsyrk(const char* uplo, const char* trans, const long* n, const long* k,
           const zupra_cdouble* alpha, const zupra_cdouble* A, const long* lda,
           const zupra_cdouble* beta, zupra_cdouble* C, const long* ldc);
void cherk(const char* uplo, const char* trans, const long* n, const long* k, const float* alpha,
           const zupra_cfloat* A, const long* lda, const float* beta, zupra_cfloat* C,
           const long* ldc);
void zherk(const char* uplo, const char* trans, const long* n, const long* k, const double* alpha,
           const zupra_cdouble* A, const long* lda, const double* beta, zupra_cdouble* C,
           const long* ldc);
ZUPRA_ALIASES(ssyrk, SSYRK, ssyrk_);
ZUPRA_ALIASES(dsyrk, DSYRK, dsyrk_);
ZUPRA_ALIASES(csyrk, CSYRK, csyrk_);
ZUPRA_ALIASES(zsyrk, ZSYRK, zsyrk_);
ZUPRA_ALIASES(cherk, CHERK, cherk_);
ZUPRA_ALIASES(zherk, ZHERK, zherk_);

/* syr2k: C := alpha A B^T + alpha B A^T + beta C for trans 'N', where A and B are n x k, and
 * alpha A^T B + alpha B^T A + beta C for 'T' or 'C', where they are k x n.
 * her2k: the same with A^H and B^H, conj(alpha) in the second term and a real beta.
 * The options, the triangle of C and its diagonal are as for syrk and herk. */
void ssyr2k(const char* uplo, const char* trans, const long* n, const long* k, const float* alpha,
            const float* A, const long* lda, const float* B, const long* ldb, const float* beta,
            float* C, const long* ldc);
void dsyr2k(const char* uplo, const char* trans, const long* n, const long* k, const double* alpha,
            const double* A, const long* lda, const double* B, const long* ldb, const double* beta,
            double* C, const long* ldc);
void csyr2k(const char* uplo, const char* trans, const long* n, const long* k,
            const zupra_cfloat* alpha, const zupra_cfloat* A, const long* lda,
            const zupra_cfloat* B, const long* ldb, const zupra_cfloat* beta, zupra_cfloat* C,
            const long* ldc);
void zsyr2k(const char* uplo, const char* trans, const long* n, const long* k,
            const zupra_cdouble* alpha, const zupra_cdouble* A, const long* lda,
            const zupra_cdouble* B, const long* ldb, const zupra_cdouble* beta, zupra_cdouble* C,
            const long* ldc);
void cher2k(const char* uplo, const char* trans, const long* n, const long* k,
            const zupra_cfloat* alpha, const zupra_cfloat* A, const long* lda,
            const zupra_cfloat* B, const long* ldb, const float* beta, zupra_cfloat* C,
            const long* ldc);
void zher2k(const char* uplo, const char* trans, const long* n, const long* k,
            const zupra_cdouble* alpha, const zupra_cdouble* A, const long* lda,
            const zupra_cdouble* B, const long* ldb, const double* beta, zupra_cdouble* C,
            const long* ldc);
ZUPRA_ALIASES(ssyr2k, SSYR2K, ssyr2k_);
ZUPRA_ALIASES(dsyr2k, DSYR2K, dsyr2k_);
ZUPRA_ALIASES(csyr2k, CSYR2K, csyr2k_);
ZUPRA_ALIASES(zsyr2k, ZSYR2K, zsyr2k_);
ZUPRA_ALIASES(cher2k, CHER2K, cher2k_);
ZUPRA_ALIASES(zher2k, ZHER2K, zher2k_);

/* B := alpha op(A) B for side 'L', alpha B op(A) for 'R', where B is m x n and A is the triangle
 * uplo. With diag 'U' its diagonal is taken as ones and not read; else diag is 'N'. With alpha 0,
 * B is cleared and neither matrix is read. */
void strmm(const char* side, const char* uplo, const char* transa, const char* diag, const long* m,
           const long* n, const float* alpha, const float* A, const long* lda, float* B,
           const long* ldb);
void dtrmm(const char* side, const char* uplo, const char* transa, const char* diag, const long* m,
           const long* n, const double* alpha, const double* A, const long* lda, double* B,
           const long* ldb);
void ctrmm(const char* side, const char* uplo, const char* transa, const char* diag, const long* m,
           const long* n, const zupra_cfloat* alpha, const zupra_cfloat* A, const long* lda,
           zupra_cfloat* B, const long* ldb);
void ztrmm(const char* side, const char* uplo, const char* transa, const char* diag, const long* m,
           const long* n, const zupra_cdouble* alpha, const zupra_cdouble* A, const long* lda,
           zupra_cdouble* B, const long* ldb);
ZUPRA_ALIASES(strmm, STRMM, strmm_);
ZUPRA_ALIASES(dtrmm, DTRMM, dtrmm_);
ZUPRA_ALIASES(ctrmm, CTRMM, ctrmm_);
ZUPRA_ALIASES(ztrmm, ZTRMM, ztrmm_);

/* Solves op(A) X = alpha B for side 'L', X op(A) = alpha B for 'R', and stores X in B. The
 * arguments are as for trmm. A zero on the diagonal is not reported: it gives infinities or NaN. */
void strsm(const char* side, const char* uplo, const char* transa, const char* diag, const long* m,
           const long* n, const float* alpha, const float* A, const long* lda, float* B,
           const long* ldb);
void dtrsm(const char* side, const char* uplo, const char* transa, const char* diag, const long* m,
           const long* n, const double* alpha, const double* A, const long* lda, double* B,
           const long* ldb);
void ctrsm(const char* side, const char* uplo, const char* transa, const char* diag, const long* m,
           const long* n, const zupra_cfloat* alpha, const zupra_cfloat* A, const long* lda,
           zupra_cfloat* B, const long* ldb);
void ztrsm(const char* side, const char* uplo, const char* transa, const char* diag, const long* m,
           const long* n, const zupra_cdouble* alpha, const zupra_cdouble* A, const long* lda,
           zupra_cdouble* B, const long* ldb);
ZUPRA_ALIASES(strsm, STRSM, strsm_);
ZUPRA_ALIASES(dtrsm, DTRSM, dtrsm_);
ZUPRA_ALIASES(ctrsm, CTRSM, ctrsm_);
ZUPRA_ALIASES(ztrsm, ZTRSM, ztrsm_);

ZUPRA_END_C

#endif
