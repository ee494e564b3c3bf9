/* Level 1: vectors. See <zupra/blas.h> for the conventions.
 *
 * No argument is invalid here: with n <= 0 a routine touches no vector, and an increment of 0 makes
 * every element the same one. Above 8 elements a sum is formed in slices, one per execution
 * context, so its last bits depend on the number of contexts, but never on timing. */
#ifndef ZUPRA_LEVEL1_H
#define ZUPRA_LEVEL1_H

#include "zupra/common.h"

ZUPRA_BEGIN_C

/* The sum of x_i y_i; ?dotc conjugates x. A complex result is stored through the first argument,
 * which is also returned. */
float sdot(const long* n, const float* x, const long* incx, const float* y, const long* incy);
double ddot(const long* n, const double* x, const long* incx, const double* y, const long* incy);
zupra_cfloat* cdotu(zupra_cfloat* result, const long* n, const zupra_cfloat* x, const long* incx,
                    const zupra_cfloat* y, const long* incy);
zupra_cdouble* zdotu(zupra_cdouble* result, const long* n, const zupra_cdouble* x, const long* incx,
                     const zupra_cdouble* y, const long* incy);
zupra_cfloat* cdotc(zupra_cfloat* result, const long* n, const zupra_cfloat* x, const long* incx,
                    const zupra_cfloat* y, const long* incy);
zupra_cdouble* zdotc(zupra_cdouble* result, const long* n, const zupra_cdouble* x, const long* incx,
                     const zupra_cdouble* y, const long* incy);
ZUPRA_ALIASES(sdot, SDOT, sdot_);
ZUPRA_ALIASES(ddot, DDOT, ddot_);
ZUPRA_ALIASES(cdotu, CDOTU, cdotu_);
ZUPRA_ALIASES(zdotu, ZDOTU, zdotu_);
ZUPRA_ALIASES(cdotc, CDOTC, cdotc_);
ZUPRA_ALIASES(zdotc, ZDOTC, zdotc_);

/* The sum of x_i y_i in double precision; sdsdot adds sb. Above 8 elements, sdsdot rounds each
 * slice's sum to float and adds the slices in float: use dsdot where they may cancel. */
double dsdot(const long* n, const float* x, const long* incx, const float* y, const long* incy);
float sdsdot(const long* n, const float* sb, const float* x, const long* incx, const float* y,
             const long* incy);
ZUPRA_ALIASES(dsdot, DSDOT, dsdot_);
ZUPRA_ALIASES(sdsdot, SDSDOT, sdsdot_);

/* y := alpha x + y. With alpha 0, neither vector is touched. */
void saxpy(const long* n, const float* alpha, const float* x, const long* incx, float* y,
           const long* incy);
void daxpy(const long* n, const double* alpha, const double* x, const long* incx, double* y,
           const long* incy);
void caxpy(const long* n, const zupra_cfloat* alpha, const zupra_cfloat* x, const long* incx,
           zupra_cfloat* y, const long* incy);
void zaxpy(const long* n, const zupra_cdouble* alpha, const zupra_cdouble* x, const long* incx,
           zupra_cdouble* y, const long* incy);
ZUPRA_ALIASES(saxpy, SAXPY, saxpy_);
ZUPRA_ALIASES(daxpy, DAXPY, daxpy_);
ZUPRA_ALIASES(caxpy, CAXPY, caxpy_);
ZUPRA_ALIASES(zaxpy, ZAXPY, zaxpy_);

/* y := alpha x + beta y. With beta 0, y is still read, and its infinities and NaNs give NaN,
 * unless alpha is 0 too. With alpha 0, x is not read. */
void saxpby(const long* n, const float* alpha, const float* x, const long* incx, const float* beta,
            float* y, const long* incy);
void daxpby(const long* n, const double* alpha, const double* x, const long* incx,
            const double* beta, double* y, const long* incy);
void caxpby(const long* n, const zupra_cfloat* alpha, const zupra_cfloat* x, const long* incx,
            const zupra_cfloat* beta, zupra_cfloat* y, const long* incy);
void zaxpby(const long* n, const zupra_cdouble* alpha, const zupra_cdouble* x, const long* incx,
            const zupra_cdouble* beta, zupra_cdouble* y, const long* incy);
ZUPRA_ALIASES(saxpby, SAXPBY, saxpby_);
ZUPRA_ALIASES(daxpby, DAXPBY, daxpby_);
ZUPRA_ALIASES(caxpby, CAXPBY, caxpby_);
ZUPRA_ALIASES(zaxpby, ZAXPBY, zaxpby_);

/* y := x. */
void scopy(const long* n, const float* x, const long* incx, float* y, const long* incy);
void dcopy(const long* n, const double* x, const long* incx, double* y, const long* incy);
void ccopy(const long* n, const zupra_cfloat* x, const long* incx, zupra_cfloat* y,
           const long* incy);
void zcopy(const long* n, const zupra_cdouble* x, const long* incx, zupra_cdouble* y,
           const long* incy);
ZUPRA_ALIASES(scopy, SCOPY, scopy_);
ZUPRA_ALIASES(dcopy, DCOPY, dcopy_);
ZUPRA_ALIASES(ccopy, CCOPY, ccopy_);
ZUPRA_ALIASES(zcopy, ZCOPY, zcopy_);

/* Exchanges x and y. */
void sswap(const long* n, float* x, const long* incx, float* y, const long* incy);
void dswap(const long* n, double* x, const long* incx, double* y, const long* incy);
void cswap(const long* n, zupra_cfloat* x, const long* incx, zupra_cfloat* y, const long* incy);
void zswap(const long* n, zupra_cdouble* x, const long* incx, zupra_cdouble* y, const long* incy);
ZUPRA_ALIASES(sswap, SSWAP, sswap_);
ZUPRA_ALIASES(dswap, DSWAP, dswap_);
ZUPRA_ALIASES(cswap, CSWAP, cswap_);
ZUPRA_ALIASES(zswap, ZSWAP, zswap_);

/* x := alpha x, or nothing if incx <= 0. With alpha 0, x becomes zero whatever it held. csscal
 * and zdscal multiply by the complex number (alpha, 0), so an infinite part makes the other part
 * NaN. */
void sscal(const long* n, const float* alpha, float* x, const long* incx);
void dscal(const long* n, const double* alpha, double* x, const long* incx);
void cscal(const long* n, const zupra_cfloat* alpha, zupra_cfloat* x, const long* incx);
void zscal(const long* n, const zupra_cdouble* alpha, zupra_cdouble* x, const long* incx);
void csscal(const long* n, const float* alpha, zupra_cfloat* x, const long* incx);
void zdscal(const long* n, const double* alpha, zupra_cdouble* x, const long* incx);
ZUPRA_ALIASES(sscal, SSCAL, sscal_);
ZUPRA_ALIASES(dscal, DSCAL, dscal_);
ZUPRA_ALIASES(cscal, CSCAL, cscal_);
ZUPRA_ALIASES(zscal, ZSCAL, zscal_);
ZUPRA_ALIASES(csscal, CSSCAL, csscal_);
ZUPRA_ALIASES(zdscal, ZDSCAL, zdscal_);

/* The position of the first element with the largest, or the smallest, |Re| + |Im|. Positions
 * count FROM 0, also for Fortran callers. The result is 0 if n <= 1 or incx <= 0, or if the
 * first element is NaN; later NaNs are passed over. */
long isamax(const long* n, const float* x, const long* incx);
long idamax(const long* n, const double* x, const long* incx);
long icamax(const long* n, const zupra_cfloat* x, const long* incx);
long izamax(const long* n, const zupra_cdouble* x, const long* incx);
long isamin(const long* n, const float* x, const long* incx);
long idamin(const long* n, const double* x, const long* incx);
long icamin(const long* n, const zupra_cfloat* x, const long* incx);
long izamin(const long* n, const zupra_cdouble* x, const long* incx);
ZUPRA_ALIASES(isamax, ISAMAX, isamax_);
ZUPRA_ALIASES(idamax, IDAMAX, idamax_);
ZUPRA_ALIASES(icamax, ICAMAX, icamax_);
ZUPRA_ALIASES(izamax, IZAMAX, izamax_);
ZUPRA_ALIASES(isamin, ISAMIN, isamin_);
ZUPRA_ALIASES(idamin, IDAMIN, idamin_);
ZUPRA_ALIASES(icamin, ICAMIN, icamin_);
ZUPRA_ALIASES(izamin, IZAMIN, izamin_);

/* The sum of |Re x_i| + |Im x_i|, or 0 if incx <= 0. */
float sasum(const long* n, const float* x, const long* incx);
double dasum(const long* n, const double* x, const long* incx);
float scasum(const long* n, const zupra_cfloat* x, const long* incx);
double dzasum(const long* n, const zupra_cdouble* x, const long* incx);
ZUPRA_ALIASES(sasum, SASUM, sasum_);
ZUPRA_ALIASES(dasum, DASUM, dasum_);
ZUPRA_ALIASES(scasum, SCASUM, scasum_);
ZUPRA_ALIASES(dzasum, DZASUM, dzasum_);

/* The Euclidean norm, without overflow or underflow on the way, or 0 if incx <= 0. One infinite
 * part gives infinity; two give NaN. */
float snrm2(const long* n, const float* x, const long* incx);
double dnrm2(const long* n, const double* x, const long* incx);
float scnrm2(const long* n, const zupra_cfloat* x, const long* incx);
double dznrm2(const long* n, const zupra_cdouble* x, const long* incx);
ZUPRA_ALIASES(snrm2, SNRM2, snrm2_);
ZUPRA_ALIASES(dnrm2, DNRM2, dnrm2_);
ZUPRA_ALIASES(scnrm2, SCNRM2, scnrm2_);
ZUPRA_ALIASES(dznrm2, DZNRM2, dznrm2_);

/* |Re z| + |Im z|. */
float scabs1(const zupra_cfloat* z);
double dcabs1(const zupra_cdouble* z);
ZUPRA_ALIASES(scabs1, SCABS1, scabs1_);
ZUPRA_ALIASES(dcabs1, DCABS1, dcabs1_);

/* (x_i, y_i) := (c x_i + s y_i, c y_i - s x_i). */
void srot(const long* n, float* x, const long* incx, float* y, const long* incy, const float* c,
          const float* s);
void drot(const long* n, double* x, const long* incx, double* y, const long* incy, const double* c,
          const double* s);
void csrot(const long* n, zupra_cfloat* x, const long* incx, zupra_cfloat* y, const long* incy,
           const float* c, const float* s);
void zdrot(const long* n, zupra_cdouble* x, const long* incx, zupra_cdouble* y, const long* incy,
           const double* c, const double* s);
ZUPRA_ALIASES(srot, SROT, srot_);
ZUPRA_ALIASES(drot, DROT, drot_);
ZUPRA_ALIASES(csrot, CSROT, csrot_);
ZUPRA_ALIASES(zdrot, ZDROT, zdrot_);

/* Finds c and s with c a + s b = r and c b - conj(s) a = 0, and stores r in a. |a| + |b| must
 * not overflow. A complex b is only read. A real b receives s if |a| > |b|, and otherwise 1 / c,
 * or 1 if c is 0, or 0 if a and b are both 0. */
void srotg(float* a, float* b, float* c, float* s);
void drotg(double* a, double* b, double* c, double* s);
void crotg(zupra_cfloat* a, zupra_cfloat* b, float* c, zupra_cfloat* s);
void zrotg(zupra_cdouble* a, zupra_cdouble* b, double* c, zupra_cdouble* s);
ZUPRA_ALIASES(srotg, SROTG, srotg_);
ZUPRA_ALIASES(drotg, DROTG, drotg_);
ZUPRA_ALIASES(crotg, CROTG, crotg_);
ZUPRA_ALIASES(zrotg, ZROTG, zrotg_);

/* (x_i, y_i) := (h11 x_i + h12 y_i, h21 x_i + h22 y_i), with param = {flag, h11, h21, h12, h22}.
 * Flag -1 takes all four entries from param, flag 0 implies h11 = h22 = 1, flag 1 implies h12 =
 * 1 and h21 = -1, and flag -2 is the identity. Implied entries are not read. */
void srotm(const long* n, float* x, const long* incx, float* y, const long* incy,
           const float* param);
void drotm(const long* n, double* x, const long* incx, double* y, const long* incy,
           const double* param);
ZUPRA_ALIASES(srotm, SROTM, srotm_);
ZUPRA_ALIASES(drotm, DROTM, drotm_);

/* Finds the param for ?rotm that maps (x1, y1), whose squares have the weights d1 and d2, to
 * (x1', 0), and stores x1' and the new weights. Implied entries of param are not written. If d1
 * or d1 x1^2 + d2 y1^2 is negative there is no such rotation: the matrix, the weights and x1
 * become 0. */
void srotmg(float* d1, float* d2, float* x1, const float* y1, float* param);
void drotmg(double* d1, double* d2, double* x1, const double* y1, double* param);
ZUPRA_ALIASES(srotmg, SROTMG, srotmg_);
ZUPRA_ALIASES(drotmg, DROTMG, drotmg_);

ZUPRA_END_C

#endif
