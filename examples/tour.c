/* A small host program: starts the runtime, calls a few routines and prints their results. */

#include <stdio.h>
#include <vorn/runtime.h>
#include <zupra/version.h>

int main(void) {
  ZUPRAVersionRecord v;
  if (vorn_start(0) != 0) return 1;
  ZUPRAVersionInfo(&v);
  printf("%s %d.%d.%d, kernels: %s\n", v.product, v.major, v.minor, v.patch, v.kernel_name);
  vorn_stop();
  return 0;
}
