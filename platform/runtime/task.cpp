// How tasks end.

#include "vorn/internal/task/task.h"

#include <utility>

#include "vorn/internal/group.h"

namespace vorn::internal {

task::~task() {
  log::signal(log::task_destroyed, this);
  exceptions.reset();
  if (membership) {
    for (internal::group* joined : membership->groups) joined->unref();
    if (membership->parent) membership->parent->unref();
  }
  if (storage) {
    for (const auto& [value, deleter] : *storage)
      if (value && deleter) deleter(value);
  }
}

// This runtime has no blocking calls that a cancellation could interrupt.
void task::cancel_blocking_code_unlocked() {}

// The group learns of the error before the task runs. A waiting task is run even when canceled,
// since execute() is what wakes its sleeping thread.
void task::finish(bool canceled, std::exception_ptr error, bool run) {
  state |= canceled ? canceled_bit : launched_bit;
  if (error && group) group->fail(std::move(error));
  if (run) execute();
}

void task::finish_orphan_task(bool /*flagged*/) {
  // Read now, since the task must not be touched after destroy().
  internal::group* const owner = group;
  destroy();
  // Comes last, or a waiter could go on while the task still exists.
  if (owner) owner->dec_task_counter();
}

}  // namespace vorn::internal
