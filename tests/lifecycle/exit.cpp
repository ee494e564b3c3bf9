// Exits with the runtime running, and calls the library again from a static destructor and after
// the last exit handler, as a thread that is still at work would.

#include <cstdio>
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

// Streams are flushed only once all exit handlers have run.
ssize_t multiply_on_flush(void*, const char*, std::size_t size) {
  multiply();
  return size;
}

}  // namespace

int main() {
  if (vorn_start(3) != 0) return 1;
  multiply();
  std::fputc(0, fopencookie(nullptr, "w", {nullptr, multiply_on_flush, nullptr, nullptr}));
}
