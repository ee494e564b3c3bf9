// Tasks that wait for a worker, oldest first, linked through themselves.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "spin.h"
#include "vorn/internal/task/task.h"

namespace vorn::internal {

class alignas(64) task_queue {
 public:
  // False, with the task still the caller's, while the queue is closed.
  bool push(task* work) {
    const std::lock_guard lock(lock_);
    if (!open_) return false;
    if (!head_) ++phase_;
    *tail_ = work;
    tail_ = &work->next;
    return true;
  }

  // The oldest task, or the oldest of the group `only`; null if there is none.
  task* pop(const group* only = nullptr) {
    if (!has_tasks(phase())) return nullptr;
    const std::lock_guard lock(lock_);
    task** link = &head_;
    while (*link && only && (*link)->group != only) link = &(*link)->next;
    task* const work = *link;
    if (!work) return nullptr;
    *link = work->next;
    if (!*link) tail_ = link;
    if (!head_) phase_.store(phase() + 1, std::memory_order_relaxed);
    return work;
  }

  void set_open(bool open) {
    const std::lock_guard lock(lock_);
    open_ = open;
  }

  // Goes up by one whenever the queue fills or empties. Whoever sees the same odd phase twice knows
  // that tasks were waiting for all the time between.
  std::uint64_t phase() const { return phase_; }
  static bool has_tasks(std::uint64_t phase) { return phase % 2 == 1; }

 private:
  spin_lock lock_;
  bool open_ = true;
  task* head_ = nullptr;
  task** tail_ = &head_;
  std::atomic<std::uint64_t> phase_{0};
};

}  // namespace vorn::internal
