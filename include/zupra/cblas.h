/* The C interface. Each function runs the routine of <zupra/blas.h> that has its name, and the
 * details are told there. Sizes are 64-bit `long`. A complex value is two reals, the real part
 * first, behind an untyped pointer.
 *
 * - Every order but CblasColMajor means row-major.
 * - A row-major call becomes the column-major call on the transposed problem. An invalid argument
 *   is reported under the name and number it has in that call, which has no `order`.
 * - Some complex row-major calls of level 2 work on conjugated vectors: the Hermitian routines,
 *   gerc (reported as GERU), and all with CblasConjTrans. They copy an input vector, and don't
 *   check its increment. They conjugate an output vector in place, and back again however the call
 *   ends. If there is no memory for a copy, that is reported and the output stays as it was. */
#ifndef ZUPRA_CBLAS_H
#define ZUPRA_CBLAS_H

#include "zupra/common.h"

/* In C++ too, any int is then a value of the enumeration. */
#ifdef __cplusplus
#define ZUPRA_ENUM(name) enum name : int
#else
/* Older C has no syntax for the underlying type of an enumeration, so here the compiler picks it. */
#define ZUPRA_ENUM(name) enum name
#endif

/* clang-format off */
typedef ZUPRA_ENUM(CBLAS_ORDER) { CblasRowMajor = 101, CblasColMajor = 102 } CBLAS_ORDER;
/* For real matrices CblasConjTrans gives the same result as CblasTrans, since conjugation changes
   nothing. */
typedef ZUPRA_ENUM(CBLAS_TRANSPOSE) {
  CblasNoTrans = 111, CblasTrans = 112, CblasConjTrans = 113
} CBLAS_TRANSPOSE;
/* Names the triangle as the caller sees it. Read in the other order, an upper triangle is a lower
   one: with n = 2, A[1] is row 0, column 1 in row-major order, but row 1, column 0 in column-major
   order. */
typedef ZUPRA_ENUM(CBLAS_UPLO) { CblasUpper = 121, CblasLower = 122 } CBLAS_UPLO;
/* With CblasUnit the diagonal counts as ones, and whatever is stored there is not used. */
typedef ZUPRA_ENUM(CBLAS_DIAG) { CblasNonUnit = 131, CblasUnit = 132 } CBLAS_DIAG;
/* The side where the special matrix A stands. A row-major call swaps it, because (A B)^T = B^T
   A^T. */
typedef ZUPRA_ENUM(CBLAS_SIDE) { CblasLeft = 141, CblasRight = 142 } CBLAS_SIDE;
/* clang-format on */

#undef ZUPRA_ENUM

/* A macro, so that it may follow `enum`. */
#define CBLAS_LAYOUT CBLAS_ORDER

/* Signed and as wide as the sizes, so any position in a vector fits. */
typedef long CBLAS_INDEX;

/* The prototypes from here to ZUPRA_END_C form one section; a new one belongs inside it. */
ZUPRA_BEGIN_C

/* ---- Level 1 ---- */

/* The position, counted from 0, of the first element with the largest or smallest |Re| + |Im|. */
CBLAS_INDEX cblas_isamax(long n, const float* x, long incx);
/* For real values the measure is |x|, so {1, -3, 3} gives 1: of equals the first wins. */
CBLAS_INDEX cblas_idamax(long n, const double* x, long incx);
/* The measure is not the modulus. In {3+4i, 6} the first counts 7 and the second 6, so the answer
   is 0 although 6 has the larger modulus. */
CBLAS_INDEX cblas_icamax(long n, const void* x, long incx);
/* Positions count elements, not memory: with incx = 2, position 2 is the complex value at offset
   4, that is 8 reals from x. */
CBLAS_INDEX cblas_izamax(long n, const void* x, long incx);
CBLAS_INDEX cblas_isamin(long n, const float* x, long incx);
CBLAS_INDEX cblas_idamin(long n, const double* x, long incx);
/* Again by |Re| + |Im|: {3+4i, 6} gives 1, although 3+4i has the smaller modulus. */
CBLAS_INDEX cblas_icamin(long n, const void* x, long incx);
CBLAS_INDEX cblas_izamin(long n, const void* x, long incx);

/* The sum of |Re| + |Im| over x, its Euclidean norm, and |Re z| + |Im z|. */
float cblas_sasum(long n, const float* x, long incx);
double cblas_dasum(long n, const double* x, long incx);
/* Real even for complex input: {3+4i, -1} gives 7 + 1 = 8. */
float cblas_scasum(long n, const void* x, long incx);
double cblas_dzasum(long n, const void* x, long incx);
float cblas_snrm2(long n, const float* x, long incx);
double cblas_dnrm2(long n, const double* x, long incx);
/* Uses true moduli, unlike the sum above: {3+4i, 12} gives sqrt(25 + 144) = 13, where scasum gives
   19. */
float cblas_scnrm2(long n, const void* x, long incx);
double cblas_dznrm2(long n, const void* x, long incx);
/* Takes a single value by pointer; 3-4i gives 7. */
float cblas_scabs1(const void* z);
double cblas_dcabs1(const void* z);

/* Dot products. dotc conjugates x. dsdot and sdsdot sum in double, and sdsdot adds sb. */
float cblas_sdot(long n, const float* x, long incx, const float* y, long incy);
double cblas_ddot(long n, const double* x, long incx, const double* y, long incy);
/* A complex result comes back through `result`, which needs room for two reals. Nothing is
   conjugated here: x = {i}, y = {i} gives -1. */
void cblas_cdotu_sub(long n, const void* x, long incx, const void* y, long incy, void* result);
void cblas_zdotu_sub(long n, const void* x, long incx, const void* y, long incy, void* result);
/* Conjugating x turns the same example into (-i) i = 1, so a vector with itself gives the square
   of its norm. */
void cblas_cdotc_sub(long n, const void* x, long incx, const void* y, long incy, void* result);
void cblas_zdotc_sub(long n, const void* x, long incx, const void* y, long incy, void* result);
/* For x = {1e8, 1} and y = {1, 1} the result is 100000001, which a float can't hold. */
double cblas_dsdot(long n, const float* x, long incx, const float* y, long incy);
/* Rounds to float only at the end. With the vectors above and sb = -1e8 the result is 1, where a
   float sum would have lost it. */
float cblas_sdsdot(long n, float sb, const float* x, long incx, const float* y, long incy);

/* y := alpha x + y, and y := alpha x + beta y. */
void cblas_saxpy(long n, float alpha, const float* x, long incx, float* y, long incy);
/* Increments may differ in sign. With n = 3, alpha = 1, incx = -1 and incy = 1, x = {1, 2, 3} is
   added to y as {3, 2, 1}. */
void cblas_daxpy(long n, double alpha, const double* x, long incx, double* y, long incy);
/* A complex alpha is passed by address, as two reals; a real one, as in the functions before, by
   value. */
void cblas_caxpy(long n, const void* alpha, const void* x, long incx, void* y, long incy);
void cblas_zaxpy(long n, const void* alpha, const void* x, long incx, void* y, long incy);
/* For alpha = 2, beta = 0.5, x = {1, 2} and y = {10, 20}, y becomes {7, 14}. */
void cblas_saxpby(long n, float alpha, const float* x, long incx, float beta, float* y, long incy);
void cblas_daxpby(long n, double alpha, const double* x, long incx, double beta, double* y,
                  long incy);
void cblas_caxpby(long n, const void* alpha, const void* x, long incx, const void* beta, void* y,
                  long incy);
void cblas_zaxpby(long n, const void* alpha, const void* x, long incx, const void* beta, void* y,
                  long incy);

/* y := x, the exchange of x and y, and x := alpha x. */
void cblas_scopy(long n, const float* x, long incx, float* y, long incy);
/* With incx = 1, incy = 2 and n = 3, y[0], y[2] and y[4] are written and the elements between them
   keep their values. */
void cblas_dcopy(long n, const double* x, long incx, double* y, long incy);
void cblas_ccopy(long n, const void* x, long incx, void* y, long incy);
void cblas_zcopy(long n, const void* x, long incx, void* y, long incy);
/* Both vectors are outputs, so neither pointer is const. */
void cblas_sswap(long n, float* x, long incx, float* y, long incy);
void cblas_dswap(long n, double* x, long incx, double* y, long incy);
void cblas_cswap(long n, void* x, long incx, void* y, long incy);
void cblas_zswap(long n, void* x, long incx, void* y, long incy);
void cblas_sscal(long n, float alpha, float* x, long incx);
void cblas_dscal(long n, double alpha, double* x, long incx);
void cblas_cscal(long n, const void* alpha, void* x, long incx);
void cblas_zscal(long n, const void* alpha, void* x, long incx);
/* A real alpha scales both parts alike: 0.5 turns 2+4i into 1+2i. It is passed by value although x
   is complex. */
void cblas_csscal(long n, float alpha, void* x, long incx);
void cblas_zdscal(long n, double alpha, void* x, long incx);

/* Plane rotations and modified plane rotations: rot and rotm apply what rotg and rotmg make. */
void cblas_srot(long n, float* x, long incx, float* y, long incy, float c, float s);
/* Each pair becomes (c x + s y, c y - s x), both from the old values. With c = 0 and s = 1, the
   pair (1, 0) becomes (0, -1). */
void cblas_drot(long n, double* x, long incx, double* y, long incy, double c, double s);
/* Both c and s are real here, whereas crotg writes a complex s, which this function can't take. */
void cblas_csrot(long n, void* x, long incx, void* y, long incy, float c, float s);
void cblas_zdrot(long n, void* x, long incx, void* y, long incy, double c, double s);
/* Overwrites its inputs as well: a = 3 and b = 4 give c = 0.6 and s = 0.8, and a becomes the
   length 5. */
void cblas_srotg(float* a, float* b, float* c, float* s);
void cblas_drotg(double* a, double* b, double* c, double* s);
void cblas_crotg(void* a, void* b, float* c, void* s);
void cblas_zrotg(void* a, void* b, double* c, void* s);
/* `param` holds five values: a flag, then h11, h21, h12 and h22. The flag says which of the four
   are read and which are implied; -2 means the identity, which leaves x and y alone. */
void cblas_srotm(long n, float* x, long incx, float* y, long incy, const float* param);
void cblas_drotm(long n, double* x, long incx, double* y, long incy, const double* param);
/* d1, d2 and b1 are updated, so they are pointers; b2 is only read. `param` must have room for the
   five values that rotm takes. */
void cblas_srotmg(float* d1, float* d2, float* b1, float b2, float* param);
void cblas_drotmg(double* d1, double* d2, double* b1, double b2, double* param);

/* ---- Level 2 ---- */

/* y := alpha op(A) x + beta y, for an m x n matrix A in full or band storage. */
void cblas_sgemv(CBLAS_ORDER order, CBLAS_TRANSPOSE trans, long m, long n, float alpha,
                 const float* A, long lda, const float* x, long incx, float beta, float* y,
                 long incy);
/* Without transposition x has n elements and y has m; otherwise the other way round. In row-major
   order lda is at least n, the length of a row, and the matrix is then seen as an n x m one with
   the opposite transposition. */
void cblas_dgemv(CBLAS_ORDER order, CBLAS_TRANSPOSE trans, long m, long n, double alpha,
                 const double* A, long lda, const double* x, long incx, double beta, double* y,
                 long incy);
/* Row-major storage seen by columns is M = A^T, so A^H is conj(M), for which there is no option.
   Conjugating the equation helps: conj(y) = conj(alpha) M conj(x) + conj(beta) conj(y). Hence the
   copy of x and the change of y in place. */
void cblas_cgemv(CBLAS_ORDER order, CBLAS_TRANSPOSE trans, long m, long n, const void* alpha,
                 const void* A, long lda, const void* x, long incx, const void* beta, void* y,
                 long incy);
void cblas_zgemv(CBLAS_ORDER order, CBLAS_TRANSPOSE trans, long m, long n, const void* alpha,
                 const void* A, long lda, const void* x, long incx, const void* beta, void* y,
                 long incy);
/* kl diagonals below and ku above the main one are stored, so lda is at least kl + ku + 1. By
   columns, element (i, j) is at ku + i - j + j * lda; by rows, at kl + j - i + i * lda. With kl =
   ku = 1 and lda = 3, element (1, 0) is A[1] or A[3]. */
void cblas_sgbmv(CBLAS_ORDER order, CBLAS_TRANSPOSE trans, long m, long n, long kl, long ku,
                 float alpha, const float* A, long lda, const float* x, long incx, float beta,
                 float* y, long incy);
void cblas_dgbmv(CBLAS_ORDER order, CBLAS_TRANSPOSE trans, long m, long n, long kl, long ku,
                 double alpha, const double* A, long lda, const double* x, long incx, double beta,
                 double* y, long incy);
/* Transposing the problem for row-major order turns diagonals below into diagonals above, so kl
   and ku change places along with m and n. */
void cblas_cgbmv(CBLAS_ORDER order, CBLAS_TRANSPOSE trans, long m, long n, long kl, long ku,
                 const void* alpha, const void* A, long lda, const void* x, long incx,
                 const void* beta, void* y, long incy);
void cblas_zgbmv(CBLAS_ORDER order, CBLAS_TRANSPOSE trans, long m, long n, long kl, long ku,
                 const void* alpha, const void* A, long lda, const void* x, long incx,
                 const void* beta, void* y, long incy);

/* y := alpha A x + beta y, for a symmetric or Hermitian A in full, band or packed storage. */
void cblas_ssymv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, float alpha, const float* A, long lda,
                 const float* x, long incx, float beta, float* y, long incy);
/* Only the triangle named by `uplo` is used. Row-major {1, 2, ?, 3} with CblasUpper stands for {1,
   2, 2, 3}, whatever is in the third place. */
void cblas_dsymv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, double alpha, const double* A,
                 long lda, const double* x, long incx, double beta, double* y, long incy);
/* For a Hermitian A the transpose is conj(A), not A. A row-major call therefore works on conj(x)
   and conj(y), which the symmetric routines don't need. */
void cblas_chemv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, const void* alpha, const void* A,
                 long lda, const void* x, long incx, const void* beta, void* y, long incy);
void cblas_zhemv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, const void* alpha, const void* A,
                 long lda, const void* x, long incx, const void* beta, void* y, long incy);
/* k counts the diagonals on one side of the main one, so lda is at least k + 1. The other side
   follows by symmetry. */
void cblas_ssbmv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, long k, float alpha, const float* A,
                 long lda, const float* x, long incx, float beta, float* y, long incy);
void cblas_dsbmv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, long k, double alpha, const double* A,
                 long lda, const double* x, long incx, double beta, double* y, long incy);
void cblas_chbmv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, long k, const void* alpha,
                 const void* A, long lda, const void* x, long incx, const void* beta, void* y,
                 long incy);
void cblas_zhbmv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, long k, const void* alpha,
                 const void* A, long lda, const void* x, long incx, const void* beta, void* y,
                 long incy);
/* Packed storage has no gaps and thus no lda: n(n+1)/2 elements, 6 for n = 3. An upper triangle by
   rows is a00, a01, a02, a11, a12, a22, the same sequence as the lower triangle of the transpose
   by columns. */
void cblas_sspmv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, float alpha, const float* AP,
                 const float* x, long incx, float beta, float* y, long incy);
void cblas_dspmv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, double alpha, const double* AP,
                 const double* x, long incx, double beta, double* y, long incy);
void cblas_chpmv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, const void* alpha, const void* AP,
                 const void* x, long incx, const void* beta, void* y, long incy);
void cblas_zhpmv(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, const void* alpha, const void* AP,
                 const void* x, long incx, const void* beta, void* y, long incy);

/* x := op(A) x, for a triangular A in full, band or packed storage. */
void cblas_strmv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const float* A, long lda, float* x, long incx);
/* Overwrites x, so there is no y and no beta. For the row-major upper triangle {1, 2, ?, 3} and x
   = {1, 1}, CblasNoTrans gives {3, 3} and CblasTrans gives {1, 5}. */
void cblas_dtrmv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const double* A, long lda, double* x, long incx);
/* x is both input and output, so a row-major call with CblasConjTrans conjugates it where it lies
   and needs no copy. */
void cblas_ctrmv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const void* A, long lda, void* x, long incx);
void cblas_ztrmv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const void* A, long lda, void* x, long incx);
/* One `k` is enough, as a triangle has diagonals on one side only; lda is at least k + 1. */
void cblas_stbmv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 long k, const float* A, long lda, float* x, long incx);
void cblas_dtbmv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 long k, const double* A, long lda, double* x, long incx);
void cblas_ctbmv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 long k, const void* A, long lda, void* x, long incx);
void cblas_ztbmv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 long k, const void* A, long lda, void* x, long incx);
/* AP is laid out as for spmv, in the order of the named triangle. With CblasUnit the diagonal
   still takes up its places. */
void cblas_stpmv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const float* AP, float* x, long incx);
void cblas_dtpmv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const double* AP, double* x, long incx);
void cblas_ctpmv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const void* AP, void* x, long incx);
void cblas_ztpmv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const void* AP, void* x, long incx);

/* Solves op(A) x = b for such an A, with b given in x. */
void cblas_strsv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const float* A, long lda, float* x, long incx);
/* Undoes trmv with the same options: {3, 3} becomes {1, 1} again for the triangle {1, 2, ?, 3}.
   Nothing is returned that could tell of a singular A, so with CblasNonUnit the caller must know
   that the diagonal has no zero. */
void cblas_dtrsv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const double* A, long lda, double* x, long incx);
void cblas_ctrsv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const void* A, long lda, void* x, long incx);
void cblas_ztrsv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const void* A, long lda, void* x, long incx);
/* Takes the band layout of tbmv, so the same A serves both the product and the solve. */
void cblas_stbsv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 long k, const float* A, long lda, float* x, long incx);
void cblas_dtbsv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 long k, const double* A, long lda, double* x, long incx);
void cblas_ctbsv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 long k, const void* A, long lda, void* x, long incx);
void cblas_ztbsv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 long k, const void* A, long lda, void* x, long incx);
/* Takes the packed layout of tpmv. The triangle, the diagonal option and `order` must be those
   with which AP was filled. */
void cblas_stpsv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const float* AP, float* x, long incx);
void cblas_dtpsv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const double* AP, double* x, long incx);
void cblas_ctpsv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const void* AP, void* x, long incx);
void cblas_ztpsv(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, CBLAS_DIAG diag, long n,
                 const void* AP, void* x, long incx);

/* A := alpha x y^T + A, or for gerc A := alpha x y^H + A. */
void cblas_sger(CBLAS_ORDER order, long m, long n, float alpha, const float* x, long incx,
                const float* y, long incy, float* A, long lda);
/* x has m elements and y has n. In row-major order A^T := alpha y x^T + A^T is computed, so x and
   y change places with m and n: a bad m is reported as the second argument of GER, not the first. */
void cblas_dger(CBLAS_ORDER order, long m, long n, double alpha, const double* x, long incx,
                const double* y, long incy, double* A, long lda);
void cblas_cgeru(CBLAS_ORDER order, long m, long n, const void* alpha, const void* x, long incx,
                 const void* y, long incy, void* A, long lda);
void cblas_zgeru(CBLAS_ORDER order, long m, long n, const void* alpha, const void* x, long incx,
                 const void* y, long incy, void* A, long lda);
/* Transposed, the update is alpha conj(y) x^T. Only y, which now comes first, needs a conjugated
   copy, and what remains is a GERU; hence the name in its reports. */
void cblas_cgerc(CBLAS_ORDER order, long m, long n, const void* alpha, const void* x, long incx,
                 const void* y, long incy, void* A, long lda);
void cblas_zgerc(CBLAS_ORDER order, long m, long n, const void* alpha, const void* x, long incx,
                 const void* y, long incy, void* A, long lda);

/* A := alpha x x^H + A, on one triangle in full or packed storage. */
void cblas_ssyr(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, float alpha, const float* x, long incx,
                float* A, long lda);
/* Changes only the named triangle. The opposite one keeps its old values, so a caller that wants
   the full matrix must mirror it. */
void cblas_dsyr(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, double alpha, const double* x,
                long incx, double* A, long lda);
/* alpha is real because a complex one would make the diagonal complex and the matrix no longer
   Hermitian. In row-major order the update is that of conj(x), which is a copy. */
void cblas_cher(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, float alpha, const void* x, long incx,
                void* A, long lda);
void cblas_zher(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, double alpha, const void* x, long incx,
                void* A, long lda);
/* AP is packed as for spmv; the result can go there without conversion. */
void cblas_sspr(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, float alpha, const float* x, long incx,
                float* AP);
void cblas_dspr(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, double alpha, const double* x,
                long incx, double* AP);
void cblas_chpr(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, float alpha, const void* x, long incx,
                void* AP);
void cblas_zhpr(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, double alpha, const void* x, long incx,
                void* AP);

/* A := alpha x y^H + conj(alpha) y x^H + A, likewise. */
void cblas_ssyr2(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, float alpha, const float* x, long incx,
                 const float* y, long incy, float* A, long lda);
/* Adds the product and its transpose, so the matrix stays symmetric. With x = {1, 0}, y = {0, 1}
   and alpha = 1, only element (0, 1) of an upper triangle changes, by 1. */
void cblas_dsyr2(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, double alpha, const double* x,
                 long incx, const double* y, long incy, double* A, long lda);
/* Here alpha may be complex, since the second term is the conjugate transpose of the first and
   their sum is Hermitian anyway. A row-major call needs conjugated copies of both x and y. */
void cblas_cher2(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, const void* alpha, const void* x,
                 long incx, const void* y, long incy, void* A, long lda);
void cblas_zher2(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, const void* alpha, const void* x,
                 long incx, const void* y, long incy, void* A, long lda);
/* AP has the layout of spmv, and x and y are only read. */
void cblas_sspr2(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, float alpha, const float* x, long incx,
                 const float* y, long incy, float* AP);
void cblas_dspr2(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, double alpha, const double* x,
                 long incx, const double* y, long incy, double* AP);
void cblas_chpr2(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, const void* alpha, const void* x,
                 long incx, const void* y, long incy, void* AP);
void cblas_zhpr2(CBLAS_ORDER order, CBLAS_UPLO uplo, long n, const void* alpha, const void* x,
                 long incx, const void* y, long incy, void* AP);

/* ---- Level 3 ---- */

/* C := alpha op(A) op(B) + beta C. */
void cblas_sgemm(CBLAS_ORDER order, CBLAS_TRANSPOSE transa, CBLAS_TRANSPOSE transb, long m, long n,
                 long k, float alpha, const float* A, long lda, const float* B, long ldb,
                 float beta, float* C, long ldc);
/* op(A) is m x k, op(B) is k x n and C is m x n. Row-major without transposition this needs lda >=
   k, ldb >= n and ldc >= n: for m = n = 2 and k = 3 that is 3, 2 and 2. A row-major call computes
   C^T = op(B)^T op(A)^T, so A and B change places, and m and n too. */
void cblas_dgemm(CBLAS_ORDER order, CBLAS_TRANSPOSE transa, CBLAS_TRANSPOSE transb, long m, long n,
                 long k, double alpha, const double* A, long lda, const double* B, long ldb,
                 double beta, double* C, long ldc);
/* alpha and beta are each two reals behind a pointer, even when their imaginary part is 0. */
void cblas_cgemm(CBLAS_ORDER order, CBLAS_TRANSPOSE transa, CBLAS_TRANSPOSE transb, long m, long n,
                 long k, const void* alpha, const void* A, long lda, const void* B, long ldb,
                 const void* beta, void* C, long ldc);
void cblas_zgemm(CBLAS_ORDER order, CBLAS_TRANSPOSE transa, CBLAS_TRANSPOSE transb, long m, long n,
                 long k, const void* alpha, const void* A, long lda, const void* B, long ldb,
                 const void* beta, void* C, long ldc);

/* C := alpha A B + beta C, or with CblasRight alpha B A + beta C; A is symmetric or Hermitian. */
void cblas_ssymm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, long m, long n, float alpha,
                 const float* A, long lda, const float* B, long ldb, float beta, float* C,
                 long ldc);
/* A is m x m with CblasLeft and n x n with CblasRight; B and C are m x n in both cases. A
   row-major call flips side and triangle, and exchanges m and n. */
void cblas_dsymm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, long m, long n, double alpha,
                 const double* A, long lda, const double* B, long ldb, double beta, double* C,
                 long ldc);
/* Symmetric without conjugation, even though the elements are complex: a10 = a01. For a10 =
   conj(a01) use chemm. */
void cblas_csymm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, long m, long n,
                 const void* alpha, const void* A, long lda, const void* B, long ldb,
                 const void* beta, void* C, long ldc);
void cblas_zsymm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, long m, long n,
                 const void* alpha, const void* A, long lda, const void* B, long ldb,
                 const void* beta, void* C, long ldc);
/* A row-major call needs no conjugated copies, unlike hemv: the whole equation is transposed, and
   A^T is just the Hermitian matrix that the same storage describes by columns. */
void cblas_chemm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, long m, long n,
                 const void* alpha, const void* A, long lda, const void* B, long ldb,
                 const void* beta, void* C, long ldc);
void cblas_zhemm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, long m, long n,
                 const void* alpha, const void* A, long lda, const void* B, long ldb,
                 const void* beta, void* C, long ldc);

/* C := alpha op(A) op(A)^T + beta C on one triangle; herk has ^H for ^T. In row-major order these
 * and the next take CblasTrans and CblasConjTrans to mean the same. */
void cblas_ssyrk(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k,
                 float alpha, const float* A, long lda, float beta, float* C, long ldc);
/* C is n x n and k is the inner size: A is n x k with CblasNoTrans and k x n otherwise. Row-major
   flips both `uplo` and `trans`. */
void cblas_dsyrk(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k,
                 double alpha, const double* A, long lda, double beta, double* C, long ldc);
/* Flipping explains the note above: CblasTrans and CblasConjTrans both become no transposition,
   after which nothing tells them apart. */
void cblas_csyrk(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k,
                 const void* alpha, const void* A, long lda, const void* beta, void* C, long ldc);
void cblas_zsyrk(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k,
                 const void* alpha, const void* A, long lda, const void* beta, void* C, long ldc);
/* alpha and beta are real although A and C are complex, which keeps the diagonal of C real. */
void cblas_cherk(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k,
                 float alpha, const void* A, long lda, float beta, void* C, long ldc);
void cblas_zherk(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k,
                 double alpha, const void* A, long lda, double beta, void* C, long ldc);

/* C := alpha op(A) op(B)^T + alpha op(B) op(A)^T + beta C on one triangle; her2k has ^H for ^T and
 * conj(alpha) for the second alpha. */
void cblas_ssyr2k(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k,
                  float alpha, const float* A, long lda, const float* B, long ldb, float beta,
                  float* C, long ldc);
/* A and B have the same shape, n x k or k x n as `trans` says, since each is multiplied by the
   transpose of the other. */
void cblas_dsyr2k(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k,
                  double alpha, const double* A, long lda, const double* B, long ldb, double beta,
                  double* C, long ldc);
void cblas_csyr2k(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k,
                  const void* alpha, const void* A, long lda, const void* B, long ldb,
                  const void* beta, void* C, long ldc);
void cblas_zsyr2k(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k,
                  const void* alpha, const void* A, long lda, const void* B, long ldb,
                  const void* beta, void* C, long ldc);
/* Only beta must be real; alpha may be complex because its two terms are conjugate transposes of
   each other. Transposing for row-major order exchanges these terms, so alpha takes the part of
   conj(alpha). */
void cblas_cher2k(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k,
                  const void* alpha, const void* A, long lda, const void* B, long ldb, float beta,
                  void* C, long ldc);
void cblas_zher2k(CBLAS_ORDER order, CBLAS_UPLO uplo, CBLAS_TRANSPOSE trans, long n, long k,
                  const void* alpha, const void* A, long lda, const void* B, long ldb, double beta,
                  void* C, long ldc);

/* B := alpha op(A) B, or with CblasRight alpha B op(A), for a triangular A. */
void cblas_strmm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, CBLAS_TRANSPOSE transa,
                 CBLAS_DIAG diag, long m, long n, float alpha, const float* A, long lda, float* B,
                 long ldb);
/* B is overwritten, and A is m x m or n x n by side. With the row-major upper triangle {1, 2, ?,
   3}, the column {1, 1} becomes {3, 3} from the left, and the row {1, 1} becomes {1, 5} from the
   right. */
void cblas_dtrmm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, CBLAS_TRANSPOSE transa,
                 CBLAS_DIAG diag, long m, long n, double alpha, const double* A, long lda,
                 double* B, long ldb);
/* Row-major order flips side and triangle but keeps `transa`: transposing the product and reading
   A by columns cancel out. That holds for CblasConjTrans too, so B is never conjugated. */
void cblas_ctrmm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, CBLAS_TRANSPOSE transa,
                 CBLAS_DIAG diag, long m, long n, const void* alpha, const void* A, long lda,
                 void* B, long ldb);
void cblas_ztrmm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, CBLAS_TRANSPOSE transa,
                 CBLAS_DIAG diag, long m, long n, const void* alpha, const void* A, long lda,
                 void* B, long ldb);

/* Solves op(A) X = alpha B, or with CblasRight X op(A) = alpha B, and stores X in B. */
void cblas_strsm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, CBLAS_TRANSPOSE transa,
                 CBLAS_DIAG diag, long m, long n, float alpha, const float* A, long lda, float* B,
                 long ldb);
/* alpha scales B before the solve: with the same triangle on the left and alpha = 2, the column
   {3, 3} becomes {2, 2}. As with trsv, a zero on the diagonal can't be reported to the caller. */
void cblas_dtrsm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, CBLAS_TRANSPOSE transa,
                 CBLAS_DIAG diag, long m, long n, double alpha, const double* A, long lda,
                 double* B, long ldb);
/* Each column of B is a separate right-hand side with CblasLeft, each row with CblasRight. */
void cblas_ctrsm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, CBLAS_TRANSPOSE transa,
                 CBLAS_DIAG diag, long m, long n, const void* alpha, const void* A, long lda,
                 void* B, long ldb);
void cblas_ztrsm(CBLAS_ORDER order, CBLAS_SIDE side, CBLAS_UPLO uplo, CBLAS_TRANSPOSE transa,
                 CBLAS_DIAG diag, long m, long n, const void* alpha, const void* A, long lda,
                 void* B, long ldb);

ZUPRA_END_C

#endif
