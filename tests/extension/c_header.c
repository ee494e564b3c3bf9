/* The header stands alone as C, and declares the parameters in their types. */
#include "zupra/convolution.h"

void (*const convolution_from_c)(unsigned, unsigned, _Bool, const float*, int, int, int,
                                 const float*, int, int, int, int, float*, int,
                                 int) = convolution_mm;
