#include <vorn/exceptions.h>
#include <zupra/cblas.h>

int main() {
  float x[100] = {};
  try {
    cblas_sscal(100, 2, x, 1);  // the runtime has not been started
  } catch (const vorn::api_exception& e) {
    return e.line() == 730 ? 0 : 1;
  }
  return 1;
}
