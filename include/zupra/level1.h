/* Level 1: vectors. See <zupra/blas.h> for the conventions. */
#ifndef ZUPRA_LEVEL1_H
#define ZUPRA_LEVEL1_H

#include "zupra/common.h"

ZUPRA_BEGIN_C

ZUPRA_END_C

#endif
