// The choice of the kernel set, once per element type.

#include "kernels/a57.h"
#include "zupra/cpu_features.h"

namespace zupra::kernels {
namespace {

template <class T>
using kernel_ptr = std::shared_ptr<kernel_object<T>>;

bool cpu_has_asimd() { return android_getCpuFeatures() & ANDROID_CPU_ARM64_FEATURE_ASIMD; }

template <class T>
kernel_ptr<T> select_kernel() {
  // Asked on every processor, so that android_setCpu fails once it is too late to matter.
  if (cpu_has_asimd()) {
#if defined(__aarch64__)
    auto kernel = make_kernel_aarch64_armv8a_A57<T>();
    selected_kernel_name = "AARCH64 A57";
    return kernel;
#endif
  }
  auto kernel = std::make_shared<kernel_object<T>>();
  selected_kernel_name = "none";
  return kernel;
}

// An unload runs this before the destructors of function-local statics; an exit runs it after them.
bool unloading = false;
[[gnu::destructor]] void note_unloading() { unloading = true; }

// A kernel object is released with the library, but outlives an exit: the application's own exit
// handlers and its other threads may go on calling until the process is gone.
template <class T>
struct release_at_unload {
  ~release_at_unload() {
    if (unloading) delete kernel;
  }

  const kernel_ptr<T>* kernel;
};

}  // namespace

std::atomic<const char*> selected_kernel_name{nullptr};

template <class T>
const kernel_ptr<T>& get_kernel() {
  static const kernel_ptr<T>* const kernel = [] {
    const auto* made = new kernel_ptr<T>(select_kernel<T>());
    static const release_at_unload<T> release{made};
    return made;
  }();
  return *kernel;
}

template const kernel_ptr<float>& get_kernel();
template const kernel_ptr<double>& get_kernel();
template const kernel_ptr<cfloat>& get_kernel();
template const kernel_ptr<cdouble>& get_kernel();

}  // namespace zupra::kernels
