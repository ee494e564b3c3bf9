/* Level 2: matrix-vector products and rank updates. See <zupra/blas.h> for the conventions. */
#ifndef ZUPRA_LEVEL2_H
#define ZUPRA_LEVEL2_H

#include "zupra/common.h"

ZUPRA_BEGIN_C

ZUPRA_END_C

#endif
