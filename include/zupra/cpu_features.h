/* The CPU-feature query from which the library chooses its kernels, once per process. */
#ifndef ZUPRA_CPU_FEATURES_H
#define ZUPRA_CPU_FEATURES_H

#include <stdint.h>

#include "zupra/common.h"

ZUPRA_BEGIN_C

typedef enum {
  ANDROID_CPU_FAMILY_UNKNOWN,
  ANDROID_CPU_FAMILY_ARM64,
  ANDROID_CPU_FAMILY_X86_64
} AndroidCpuFamily;

/* Advanced SIMD: the only feature that is detected, and the only one that the library asks for. */
enum { ANDROID_CPU_ARM64_FEATURE_ASIMD = 1 << 1 };

AndroidCpuFamily android_getCpuFamily(void);
uint64_t android_getCpuFeatures(void);
int android_getCpuCount(void);

/* Sets the answers and returns 1 if nothing has been asked yet; otherwise returns 0. */
int android_setCpu(int count, uint64_t features);

ZUPRA_END_C

#endif
