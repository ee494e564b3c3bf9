/* The Fortran-style interface. Each routine has three names (sgemm, SGEMM, sgemm_) and takes every
 * argument by pointer.
 *
 * - Matrices are column-major. Sizes, leading dimensions and increments are 64-bit `long`.
 * - Of an option only the first character is read, in either case.
 * - A vector with a negative increment starts at its highest address.
 * - An invalid argument is reported on standard error, and the output stays as it was.
 * - Problems with a dimension above 8 run as tasks: start the runtime first (<vorn/runtime.h>).
 * - If there is no memory for a task, the calling thread does its work. For level 3 that takes up
 *   to 70 KiB of stack (twice that with AVX). */
#ifndef ZUPRA_BLAS_H
#define ZUPRA_BLAS_H

#include "zupra/level1.h"
#include "zupra/level2.h"
#include "zupra/level3.h"
#include "zupra/triangular.h"

#endif
