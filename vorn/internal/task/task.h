// The base class of every task: its state word, its construction and its release. Scheduling and
// running a task belong to the runtime library.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "vorn/exceptions.h"
#include "vorn/internal/bitlock.h"
#include "vorn/internal/events.h"
#include "vorn/internal/services.h"

namespace vorn::internal {

class group;
class scheduler;
class task;

// A source of task memory. The word in front of each block points to the allocator it came from.
class VORN_API task_allocator {
 public:
  static constexpr std::size_t max_size = 136;

  // Null when there is no memory.
  static void* allocate(std::size_t size);

  // Gives a block back, from any thread.
  static void deallocate(void* block) { static_cast<task_allocator**>(block)[-1]->release(block); }

  virtual ~task_allocator() = default;
  virtual void release(void* block) = 0;
};

// What the runtime may attach to a task. The task's destructor drops all of it.
struct task_storage_entry {
  void* value;
  void (*deleter)(void*);
};
struct task_membership {
  task* parent;                // one reference, or null
  std::vector<group*> groups;  // one reference each
};

class VORN_API task {
 public:
  // The state word.
  static constexpr std::uint64_t count_mask = bit(32) - 1;
  static constexpr std::uint64_t lock_bit = bit(57);
  static constexpr std::uint64_t orphan_bit = bit(58);
  static constexpr std::uint64_t cancel_requested_bit = bit(59);
  static constexpr std::uint64_t launched_bit = bit(62);
  static constexpr std::uint64_t canceled_bit = bit(63);

  // The attribute word.
  static constexpr std::uint32_t shields_from_cancel = 0x10;
  static constexpr std::uint32_t made_with_new = 0x480;

  // The caller has counted the task into `owner`. If this throws, that count and the memory are
  // still the caller's.
  task(std::uint64_t initial_state, internal::group* owner, const std::uint32_t& attribute_word)
      : state(initial_state), group(owner), attributes(attribute_word) {
    if (!vorn_started || vorn_stopped) throw_not_running();
    log::signal(log::task_created, this);
  }

  virtual void execute() = 0;
  virtual void empty_hook() {}
  virtual void do_cancel_notify() = 0;
  virtual void cancel_blocking_code_unlocked();
  virtual const std::type_info* body_type() const { return nullptr; }
  virtual ~task();
  virtual std::string describe() const { return {}; }
  // A word with its lowest bit set is a tagged pointer, which leads nowhere.
  virtual std::uint64_t walk_tagged_chain(const std::uint64_t* word) const {
    return *word & 1 ? 0 : *word;
  }
  virtual void* no_result() const { return nullptr; }

  // Drops one reference. The last one destroys the task, unless it was never launched.
  void unref() {
    const std::uint64_t old = state.fetch_sub(1);
    log::signal(log::task_unreffed, this, (old & count_mask) - 1);
    if ((old & count_mask) > 1) return;
    if (!(old & (launched_bit | canceled_bit))) return finish_orphan_task(old & orphan_bit);
    destroy();
  }

  static void unlock(std::atomic<std::uint64_t>& word) { bit_lock::release(word, lock_bit); }

  // Completes a task that was waiting for a group, on the calling thread; `run` executes its body.
  void finish(bool canceled, std::exception_ptr error, bool run);

  // Disposes of a task that lost its last reference unlaunched, and counts it out of its group.
  void finish_orphan_task(bool flagged);

  [[noreturn, gnu::noinline]] static void throw_not_running() {
    throw api_exception("Cannot create task unless VORN runtime is initialized",
                        "vorn/internal/task/task", 730, "task");
  }

  std::uint64_t chain = 2;  // unused by this runtime, as are the `reserved` words
  std::uint64_t rank = 0;   // how many tasks of its launch an application thread sent before it
  std::atomic<std::uint64_t> state;
  std::uint64_t reserved1 = 0;
  std::unique_ptr<std::vector<task_storage_entry>> storage;
  std::unique_ptr<task_membership> membership;
  std::unique_ptr<std::vector<std::exception_ptr>> exceptions;
  internal::group* const group;  // the group it is counted into; not a reference
  task* const self = this;
  const std::uint32_t attributes;
  std::uint32_t reserved2 = 0;
  std::uint64_t reserved3 = 0;

 protected:
  // For the runtime's own tasks, which it also needs while it is stopping.
  explicit task(std::uint64_t initial_state) : state(initial_state), group(nullptr), attributes(0) {
    log::signal(log::task_created, this);
  }

 private:
  void destroy() {
    if (attributes & made_with_new) return delete this;
    this->~task();
    task_allocator::deallocate(this);
  }
};

// Takes over the only reference to a new task, runs the task on a worker and counts it out of its
// group. There is one scheduler, named by null. If the runtime has stopped since the task was
// made, returns false; then, as when it throws, the task is counted out without running.
[[nodiscard]] VORN_API bool send_to_runtime(task* work, scheduler* where);

}  // namespace vorn::internal
