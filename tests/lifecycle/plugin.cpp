// A plugin of the host in plugin_host.cpp, which does not start the runtime.

#include "vorn/exceptions.h"
#include "zupra/cblas.h"

extern "C" bool catches_by_type() {
  float x[9] = {};
  try {
    cblas_sscal(9, 2, x, 1);
  } catch (const vorn::api_exception&) {
    return true;
  }
  return false;
}
