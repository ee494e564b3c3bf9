// The one way in which routines launch tasks, wait for them and fail.
//
// When a launch returns, every slice has been computed. When it throws, every task that it sent has
// ended, since the tasks point at the caller's stack.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>

#include "threading/split.h"
#include "threading/task_object.h"
#include "vorn/groupptr.h"

namespace zupra::threading {

using vorn::internal::group_ptr;

constexpr std::uint32_t task_attributes = 0x804;

// At least 1, so that a launch on a stopped runtime makes a task and gets its exception.
inline int context_count() { return std::max(1, vorn::internal::num_exec_ctx()); }

// Runs the slice as a task of `group`, or here and now if there is no memory for a task.
template <class X>
void launch_task(const group_ptr& group, long begin1, long end1, X* record, long begin2,
                 long end2) {
  using vorn::internal::task_allocator;
  static_assert(sizeof(task_type<X>) == task_allocator::max_size);

  const task_object<X> slice{begin1, end1, record, begin2, end2};
  vorn::internal::group* const owner = group->pointer;
  owner->inc_task_counter();
  void* const memory = task_allocator::allocate(sizeof(task_type<X>));
  if (!memory) {
    owner->dec_task_counter();
    return run_task(slice);
  }

  vorn::internal::task* task;
  try {
    task = new (memory) task_type<X>(1, owner, task_attributes | 0x1000, slice);
  } catch (...) {
    task_allocator::deallocate(memory);
    owner->dec_task_counter();
    throw;
  }
  vorn::internal::send_to_runtime(task, nullptr);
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
  run_group([&](const group_ptr& group) {
    for_each_slice(m, chunk_m, n, chunk_n, context_count(), [&](range first, range second) {
      launch_task(group, first.begin, first.end, record, second.begin, second.end);
    });
  });
}

// Runs one task per slice of [0, n), task t with the second range [t, t + 1), and returns their
// number. A caller that has sized an array by context_count() passes that count, since the runtime
// may have been restarted with more contexts since.
template <class X>
int launch_tasks_indexed(long n, long chunk, X* record, int contexts = context_count()) {
  int count = 0;
  run_group([&](const group_ptr& group) {
    for_each_slice(n, chunk, 1, 1, contexts, [&](range slice, range) {
      launch_task(group, slice.begin, slice.end, record, count, count + 1);
      ++count;
    });
  });
  return count;
}

}  // namespace zupra::threading

namespace zupra::parallel {
using threading::launch_tasks_2d;
using threading::launch_tasks_indexed;
}  // namespace zupra::parallel
