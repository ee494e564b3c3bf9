/* Level 2: triangular products and solves. See <zupra/blas.h> for the conventions. */
#ifndef ZUPRA_TRIANGULAR_H
#define ZUPRA_TRIANGULAR_H

#include "zupra/common.h"

ZUPRA_BEGIN_C

ZUPRA_END_C

#endif
