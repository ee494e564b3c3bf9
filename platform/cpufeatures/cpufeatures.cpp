// The CPU-feature query. The answers are settled by the first question, or by android_setCpu
// before it, and never change afterwards.

#include <sys/auxv.h>
#include <unistd.h>

#include <algorithm>

#include "zupra/cpu_features.h"

namespace {

struct answers {
  int count;
  uint64_t features;
};

answers detect() {
  uint64_t features = 0;
#if defined(__aarch64__)
  if (getauxval(AT_HWCAP) & HWCAP_ASIMD) features |= ANDROID_CPU_ARM64_FEATURE_ASIMD;
#endif
  return {std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_CONF))), features};
}

// The first caller decides: with its own answers if it brings some, and then `taken` is set.
const answers& settle(const answers* offered = nullptr, bool* taken = nullptr) {
  static const answers settled = offered ? (*taken = true, *offered) : detect();
  return settled;
}

}  // namespace

AndroidCpuFamily android_getCpuFamily(void) {
  settle();
#if defined(__aarch64__)
  return ANDROID_CPU_FAMILY_ARM64;
#elif defined(__x86_64__)
  return ANDROID_CPU_FAMILY_X86_64;
#else
  return ANDROID_CPU_FAMILY_UNKNOWN;
#endif
}

uint64_t android_getCpuFeatures(void) { return settle().features; }

int android_getCpuCount(void) { return settle().count; }

int android_setCpu(int count, uint64_t features) {
  const answers offered{std::max(1, count), features};
  bool taken = false;
  settle(&offered, &taken);
  return taken;
}
