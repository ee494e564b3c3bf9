// Tasks that wait for a worker, oldest first.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "spin.h"
#include "vorn/internal/task/task.h"

namespace vorn::internal {

class alignas(64) task_queue {
 public:
  task_queue() { tasks_.reserve(256); }

  // False while the queue is closed. Then, or if this throws, the task is still the caller's.
  bool push(task* work) {
    const std::lock_guard lock(lock_);
    if (!open_) return false;
    tasks_.push_back(work);
    if (tasks_.size() == 1) ++phase_;
    return true;
  }

  // The oldest task that is `wanted`; null if there is none.
  template <class Predicate>
  task* pop(Predicate wanted) {
    if (!has_tasks(phase())) return nullptr;
    const std::lock_guard lock(lock_);
    const auto found = std::find_if(tasks_.begin(), tasks_.end(), wanted);
    if (found == tasks_.end()) return nullptr;
    task* const work = *found;
    tasks_.erase(found);
    if (tasks_.empty()) phase_.store(phase() + 1, std::memory_order_relaxed);
    return work;
  }

  task* pop() {
    return pop([](const task*) { return true; });
  }

  // Starts to fetch the oldest tasks from the core that made them, all at once.
  void prefetch() {
    const std::lock_guard lock(lock_);
    for (std::size_t t = 0; t < std::min<std::size_t>(tasks_.size(), 8); ++t)
      prefetch_for_writing(tasks_[t], task_allocator::max_size);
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
  std::vector<task*> tasks_;
  std::atomic<std::uint64_t> phase_{0};
};

}  // namespace vorn::internal
