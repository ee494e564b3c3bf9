// The CPU-feature query. The first question settles the answers, which are the detected ones unless
// android_setCpu has given others by then.

#include <sys/auxv.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <optional>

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
  // sysconf gives -1 on failure, which becomes a count of 1.
  return {std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_CONF))), features};
}

std::mutex mutex;
std::optional<answers> current;
bool asked = false;

answers ask() {
  const std::lock_guard lock(mutex);
  // Set under the lock that android_setCpu also takes, so an override either lands before the
  // first question or is refused.
  asked = true;
  if (!current) current = detect();
  return *current;
}

}  // namespace

AndroidCpuFamily android_getCpuFamily(void) {
  // Called for its effect alone: asking for the family, too, ends the time in which android_setCpu
  // is accepted.
  ask();
#if defined(__aarch64__)
  return ANDROID_CPU_FAMILY_ARM64;
#elif defined(__x86_64__)
  return ANDROID_CPU_FAMILY_X86_64;
#else
  return ANDROID_CPU_FAMILY_UNKNOWN;
#endif
}

uint64_t android_getCpuFeatures(void) { return ask().features; }

int android_getCpuCount(void) { return ask().count; }

int android_setCpu(int count, uint64_t features) {
  const std::lock_guard lock(mutex);
  // Until the first question, a later call replaces an earlier one.
  if (asked) return 0;
  current = answers{std::max(1, count), features};
  return 1;
}
