// The choice of the kernel set, once per element type.

#include "kernels/a57.h"
#include "zupra/cpu_features.h"

namespace zupra::kernels {
namespace {

// Not function-local statics: these are released after the application's own static objects, whose
// destructors may still call the library.
template <class T>
std::shared_ptr<kernel_object<T>> holder;

bool cpu_has_asimd() { return android_getCpuFeatures() & ANDROID_CPU_ARM64_FEATURE_ASIMD; }

template <class T>
const std::shared_ptr<kernel_object<T>>& select_kernel() {
  // Asked on every processor, so that android_setCpu fails once it is too late to matter.
  if (cpu_has_asimd()) {
#if defined(__aarch64__)
    holder<T> = make_kernel_aarch64_armv8a_A57<T>();
    selected_kernel_name = "AARCH64 A57";
    return holder<T>;
#endif
  }
  holder<T> = std::make_shared<kernel_object<T>>();
  selected_kernel_name = "none";
  return holder<T>;
}

}  // namespace

std::atomic<const char*> selected_kernel_name{nullptr};

template <class T>
const std::shared_ptr<kernel_object<T>>& get_kernel() {
  static const auto& kernel = select_kernel<T>();
  return kernel;
}

template const std::shared_ptr<kernel_object<float>>& get_kernel();
template const std::shared_ptr<kernel_object<double>>& get_kernel();
template const std::shared_ptr<kernel_object<cfloat>>& get_kernel();
template const std::shared_ptr<kernel_object<cdouble>>& get_kernel();

}  // namespace zupra::kernels
