// Counts the calls of operator new, which the sanitizers keep for themselves.

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "support/harness.h"
#include "support/probe.h"

#ifndef __has_feature
#define __has_feature(name) 0
#endif
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size, std::align_val_t alignment) {
  ++allocations;
  void* memory;
  if (posix_memalign(&memory, static_cast<std::size_t>(alignment), size) != 0)
    throw std::bad_alloc();
  return memory;
}
void* operator new(std::size_t size) { return operator new (size, std::align_val_t{16}); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

namespace zupra::test {
namespace {

TEST(Launch, ASteadyStreamNeverReachesTheHeap) {
  using threading::launch_tasks_2d;
  using threading::scratch;
  probe_object<> inner{[](range, range, scratch&) {}};
  probe_object<> outer{[&](range, range, scratch&) { launch_tasks_2d(9, 1, 1, 1, &inner); }};

  // Each thread allocates when it first launches and first runs a task. These tasks hold on to
  // their workers until all have done both.
  std::atomic<int> warm{0};
  run_tasks(default_contexts, [&](long, scratch&) {
    launch_tasks_2d(9, 1, 1, 1, &inner);
    for (++warm; warm < default_contexts;) std::this_thread::yield();
  });

  const long before = allocations;
  ASSERT_GT(before, 0);
  for (int i = 0; i < 2000; ++i) launch_tasks_2d(9, 1, 1, 1, &outer);
  EXPECT_EQ(allocations, before);
}

}  // namespace
}  // namespace zupra::test

#endif
