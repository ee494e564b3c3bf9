// Unloads the library while the workers still hold its scratch areas, and only then stops them.

#include <dlfcn.h>

#include <cstdio>
#include <vector>

#include "vorn/runtime.h"
#include "zupra/blas.h"

namespace {

int fail(const char* why) {
  std::puts(why);
  return 1;
}

}  // namespace

int main(int, char** argv) {
  if (vorn_start(3) != 0) return fail("no runtime");
  // The workers outlive each round, so later rounds load the library again under threads that have
  // already run an earlier load of it.
  for (int round = 0; round < 20; ++round) {
    void* const library = dlopen(argv[1], RTLD_NOW);
    if (!library) return fail(dlerror());

    const long n = 40;
    const float one = 1;
    std::vector<float> A(n * n, 1), C(n * n, 2);
    // decltype does not evaluate sgemm, so the program needs no link to the library.
    const auto multiply = reinterpret_cast<decltype(&sgemm)>(dlsym(library, "sgemm"));
    multiply("N", "N", &n, &n, &n, &one, A.data(), &n, A.data(), &n, &one, C.data(), &n);
    dlclose(library);

    // Each element is 40 products of ones plus the initial 2, so 42.
    if (C != std::vector<float>(n * n, n + 2)) return fail("wrong product");
    // RTLD_NOLOAD yields a handle only if the library is still resident.
    if (dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD)) return fail("the library was not unloaded");
  }
  vorn_stop();
}
