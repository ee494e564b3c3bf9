// The one way in which routines launch tasks, wait for them and fail.
//
// When a launch returns, every slice has been computed. When it throws, every task that it sent has
// ended, since the tasks point at the caller's stack.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>

#include "threading/task_object.h"
#include "vorn/groupptr.h"

namespace zupra::threading {

using vorn::internal::group_ptr;

constexpr std::uint32_t task_attributes = 0x804;

// At least 1, so that a launch on a stopped runtime makes a task and gets its exception.
inline int context_count() { return std::max(1, vorn::internal::num_exec_ctx()); }

// A record and what depends on its type, so that one copy of the launching code serves all types.
class job {
 public:
  template <class X>
  explicit job(X* record) : record_(record), construct_(construct<X>), run_(run<X>) {}

  // Runs the slice as a task of `group`, or here and now if there is no memory for a task.
  void launch(const group_ptr& group, range first, range second) const;

  // Runs one task per slice and returns their number. With `indexed`, the second range of task t is
  // [t, t + 1).
  int launch_slices(long m, long chunk_m, long n, long chunk_n, int contexts, bool indexed) const;

 private:
  template <class X>
  static task_object<X> payload(void* record, range first, range second) {
    return {first.begin, first.end, static_cast<X*>(record), second.begin, second.end};
  }

  template <class X>
  static vorn::internal::task* construct(void* memory, vorn::internal::group* owner, void* record,
                                         range first, range second) {
    static_assert(sizeof(task_type<X>) == vorn::internal::task_allocator::max_size);
    return new (memory)
        task_type<X>(1, owner, task_attributes | 0x1000, payload<X>(record, first, second));
  }

  template <class X>
  static void run(void* record, range first, range second) {
    run_task(payload<X>(record, first, second));
  }

  void* record_;
  vorn::internal::task* (*construct_)(void*, vorn::internal::group*, void*, range, range);
  void (*run_)(void*, range, range);
};

template <class X>
void launch_task(const group_ptr& group, long begin1, long end1, X* record, long begin2,
                 long end2) {
  job(record).launch(group, {begin1, end1}, {begin2, end2});
}

// Waits for the tasks of a launch that is failing; their own exceptions give way to its.
void abandon(const group_ptr& group) noexcept;

// Calls launches(group) with a new group, and waits for the tasks that it launches.
template <class Launches>
void run_group(Launches launches) {
  const group_ptr group(vorn::internal::create_leaf_group());
  try {
    launches(group);
  } catch (...) {
    abandon(group);
    throw;
  }
  group->pointer->wait();
}

// Runs one task per slice of [0, m) x [0, n).
template <class X>
void launch_tasks_2d(long m, long chunk_m, long n, long chunk_n, X* record) {
  job(record).launch_slices(m, chunk_m, n, chunk_n, context_count(), false);
}

// Runs one task per slice of [0, n), task t with the second range [t, t + 1), and returns their
// number. A caller that has sized an array by context_count() passes that count, since the runtime
// may have been restarted with more contexts since.
template <class X>
int launch_tasks_indexed(long n, long chunk, X* record, int contexts = context_count()) {
  return job(record).launch_slices(n, chunk, 1, 1, contexts, true);
}

}  // namespace zupra::threading

namespace zupra::parallel {
using threading::launch_tasks_2d;
using threading::launch_tasks_indexed;
}  // namespace zupra::parallel
