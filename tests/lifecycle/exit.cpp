// Exits with the runtime running, and calls the library once more from a static destructor.

#include <cstdlib>
#include <vector>

#include "vorn/runtime.h"
#include "zupra/blas.h"

namespace {

void multiply() {
  const long n = 40;
  const double one = 1;
  std::vector<double> A(n * n, 1), C(n * n, 2);
  dgemm("N", "N", &n, &n, &n, &one, A.data(), &n, A.data(), &n, &one, C.data(), &n);
  if (C != std::vector<double>(n * n, n + 2)) std::abort();
}

const struct last_call {
  ~last_call() { multiply(); }
} at_exit;

}  // namespace

int main() {
  if (vorn_start(3) != 0) return 1;
  multiply();
}
