// The version queries. Nothing includes this file, so it alone of the frame may ask for the
// kernels.

#include "zupra/version.h"

#include "kernels/kernel_object.h"

#define PRODUCT "Brevant Basic Linear Algebra Subroutines (ZUPRA)"

void ZUPRAVersionString(const char** out) { *out = PRODUCT " Version 0.11.38"; }

void ZUPRAVersionInfo(ZUPRAVersionRecord* out) {
  zupra::kernels::get_kernel<float>();  // settles the name
  *out = {PRODUCT, "Brevant Technologies, Inc. (BRV)",   0,        11,           38,
          1,       zupra::kernels::selected_kernel_name, "armv8a", "Feb  5 2015"};
}
