/*
 * Stands in front of the allocation, storage key and thread creation functions, so that a test can
 * make them fail. Each replacement first asks `refused`, which counts the request and consults the
 * watch set for that resource. If it is refused, the caller gets the function's usual sign of
 * failure. Otherwise the request goes on to the hidden definition, or to posix_memalign for
 * buffers. Without a watch, requests pass uncounted.
 */
#include "support/faults.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "vorn/internal/task/task.h"

namespace zupra::test {
namespace {

// A null `refuse` means that nobody watches. An empty function behind it means count, but refuse
// nothing.
struct watch_state {
  std::atomic<const std::function<bool(long)>*> refuse;
  std::atomic<long> requests;
};

// Indexed by the value of `resource`, so a new enumerator needs a larger array. Static storage
// starts as zeros, so requests made before main find no watch.
watch_state states[5];

watch_state& state_of(resource what) { return states[static_cast<int>(what)]; }

bool refused(resource what) {
  watch_state& state = state_of(what);
  const auto* refuse = state.refuse.load(std::memory_order_relaxed);
  if (!refuse) return false;
  // Relaxed, lest the counting hide a race from the thread sanitizer.
  const long before = state.requests.fetch_add(1, std::memory_order_relaxed);
  return *refuse && (*refuse)(before);
}

// The definition that `replacement` hides.
template <class Function>
Function* original(Function* replacement) {
  // Looks up the replacement's own symbol name, then the next definition of that name in the
  // library search order.
  Dl_info info;
  if (!dladdr(reinterpret_cast<void*>(replacement), &info)) std::abort();
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, info.dli_sname));
}

}  // namespace

watch::watch(resource what, std::function<bool(long)> refuse) : what_(what) {
  // The count is reset before the function is published, or early requests would be lost. A second
  // watch on the same resource would displace the first.
  state_of(what).requests = 0;
  state_of(what).refuse = new auto(std::move(refuse));
}

watch::~watch() { delete state_of(what_).refuse.exchange(nullptr); }

long watch::requests() const { return state_of(what_).requests; }

}  // namespace zupra::test

using zupra::test::original;
using zupra::test::refused;
using zupra::test::resource;

void* vorn::internal::task_allocator::allocate(std::size_t size) {
  static const auto next = original(allocate);
  return refused(resource::task) ? nullptr : next(size);
}

void* vorn::internal::vorn_aligned_malloc(std::size_t alignment, std::size_t size) {
  static const auto next = original(vorn_aligned_malloc);
  return refused(resource::scratch) ? nullptr : next(alignment, size);
}

int vorn::internal::sls_key_create(storage_key* key, void (*deleter)(void*)) {
  static const auto next = original(sls_key_create);
  return refused(resource::storage_key) ? EAGAIN : next(key, deleter);
}

extern "C" void* memalign(std::size_t alignment, std::size_t size) noexcept {
  // Memory from posix_memalign can be released with free, just as the caller expects of memalign.
  void* memory;
  const bool given = !refused(resource::buffer) && posix_memalign(&memory, alignment, size) == 0;
  return given ? memory : nullptr;
}

// A sanitizer must see each thread start, through this function of its own.
extern "C" [[gnu::weak]] decltype(pthread_create) __interceptor_pthread_create;

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*start)(void*), void* argument) noexcept {
  // The weak symbol is null unless a sanitizer defines it.
  static const auto next =
      __interceptor_pthread_create ? __interceptor_pthread_create : original(pthread_create);
  return refused(resource::thread) ? EAGAIN : next(thread, attributes, start, argument);
}
