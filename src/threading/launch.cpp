/*
 * Turns a record and its slices into runtime tasks, computing a slice directly when no task memory
 * is available, and lets a failing launch wait for the tasks already sent.
 */
#include "threading/launch.h"

#include "threading/split.h"

namespace zupra::threading {

void job::launch(const group_ptr& group, range first, range second) const {
  using vorn::internal::task_allocator;
  vorn::internal::group* const owner = group->pointer;
  // Counted before sending, so that a wait cannot miss the task; the paths that create no task
  // undo it.
  owner->inc_task_counter();
  void* const memory = task_allocator::allocate(task_allocator::max_size);
  if (!memory) {
    owner->dec_task_counter();
    return run_(record_, first, second);
  }

  vorn::internal::task* task;
  try {
    task = construct_(memory, owner, record_, first, second);
  } catch (...) {
    task_allocator::deallocate(memory);
    owner->dec_task_counter();
    throw;
  }
  if (!vorn::internal::send_to_runtime(task, nullptr)) vorn::internal::task::throw_not_running();
}

int job::launch_slices(long m, long chunk_m, long n, long chunk_n, int contexts,
                       bool indexed) const {
  int count = 0;
  run_group([&](const group_ptr& group) {
    for_each_slice(m, chunk_m, n, chunk_n, contexts, [&](range first, range second) {
      // The count before the increment is the slice's index: the third slice gets [2, 3).
      launch(group, first, indexed ? range{count, count + 1} : second);
      ++count;
    });
  });
  return count;
}

void abandon(const group_ptr& group) noexcept {
  try {
    // An exception from the wait is dropped so the launch's own can be rethrown.
    group->pointer->wait();
  } catch (...) {
  }
}

}  // namespace zupra::threading
