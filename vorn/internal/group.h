// A group counts the tasks of one launch, so that the launching thread can wait for them. It holds
// a reference to itself while any of them is pending.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "vorn/internal/bitlock.h"
#include "vorn/internal/events.h"
#include "vorn/internal/services.h"
#include "vorn/internal/task/task.h"

namespace vorn::internal {

// A set of small numbers that grows as needed and hands out the lowest free one.
class VORN_API concurrent_dense_bitmap {
 public:
  std::size_t set_first();
  void reset(std::size_t position);

 private:
  std::atomic<std::uint64_t> bits_{0};
  std::atomic<concurrent_dense_bitmap*> more_{nullptr};
};

namespace group_internal {

enum lattice_lock_policy { acquire_lock = 0 };

struct id_generator {
  VORN_API static concurrent_dense_bitmap s_bmp;
};

}  // namespace group_internal

// Room for the groups with the lowest ids: slot i belongs to whoever holds id i.
struct group_factory {
  static constexpr std::size_t slot_count = 32;
  static constexpr std::size_t slot_size = 96;
  alignas(64) VORN_API static std::byte s_allocator[slot_count][slot_size];
};

template <class Object, class Logger, class ReleaseManager>
class VORN_API ref_counted_object {
 public:
  void ref() { Logger::reffed(object(), ++ref_count); }

  void unref() {
    Object* const subject = object();
    const std::uint32_t count = --ref_count;
    Logger::unreffed(subject, count);
    if (count == 0) ReleaseManager::release(subject);
  }

  std::atomic<std::uint32_t> ref_count{0};

 private:
  Object* object() { return static_cast<Object*>(this); }
};

struct VORN_API group_refcount_logger {
  static void reffed(group* g, std::uint32_t count) { log::signal(log::group_reffed, g, count); }
  static void unreffed(group* g, std::uint32_t count) {
    log::signal(log::group_unreffed, g, count);
  }
};

struct VORN_API group_release_manager {
  static void release(group* g);
};

// Whatever the runtime hangs on a leaf group, which then owns it.
struct group_attachment {
  virtual ~group_attachment() = default;
};

// What a handle's `->` leads to.
struct group_address {
  group* const pointer;
};

class VORN_API group
    : public ref_counted_object<group, group_refcount_logger, group_release_manager> {
 public:
  // The state word.
  static constexpr std::uint64_t id_mask = bit(59) - 1;
  static constexpr std::uint64_t unpooled_bit = bit(59);
  static constexpr std::uint64_t leaf_bit = bit(60);
  static constexpr std::uint64_t finish_lock_bit = bit(62);
  static constexpr std::uint64_t canceled_bit = bit(63);

  explicit group(std::uint64_t initial_state) : state(initial_state) {
    log::signal(log::group_created, this);
  }

  virtual std::string describe() const { return {}; }
  virtual ~group();

  void inc_task_counter() {
    if (!is_leaf()) return inc_task_counter_meet(group_internal::acquire_lock);
    count_in();
  }

  void dec_task_counter() {
    if (!is_leaf()) return dec_task_counter_meet(group_internal::acquire_lock);
    count_out(1);
  }

  // The same for several tasks at once.
  void count_out(std::uint64_t tasks) {
    if (pending_tasks.fetch_sub(tasks) != tasks) return;
    finish_waiting_task();
    unref();
  }

  void inc_task_counter_meet(group_internal::lattice_lock_policy policy);
  void dec_task_counter_meet(group_internal::lattice_lock_policy policy);

  // Whether this group is cancelled, or a task or group that encloses it.
  bool is_canceled() const {
    if (state & canceled_bit) return true;
    if (!owner_task || (owner_task->attributes & task::shields_from_cancel)) return false;
    const bit_lock lock(owner_task->state, task::lock_bit);
    if (lock.observed() & (task::canceled_bit | task::cancel_requested_bit)) return true;
    return owner_task->group && owner_task->group->is_canceled();
  }

  // Returns once no task is pending, or then rethrows the first exception that left one. Meanwhile
  // a worker runs this group's tasks and no others; any other thread runs none.
  void wait();

  // Keeps `error` for wait(), if it is the first. Call it before the failed task is counted out.
  void fail(std::exception_ptr error) noexcept;

  const group_address self{this};
  std::atomic<std::uint64_t> state;
  std::atomic<std::uint64_t> pending_tasks{0};
  task* waiting_task = nullptr;  // one reference; guarded by the finish lock
  task* owner_task = nullptr;    // not a reference
  std::unique_ptr<std::vector<std::exception_ptr>> exceptions;
  group_attachment* attachment = nullptr;
  std::atomic<std::uint32_t> runtime_word{0};  // not 0 once a task has failed

 private:
  bool is_leaf() const { return state.load(std::memory_order_relaxed) & leaf_bit; }

  void count_in() {
    if (pending_tasks++ == 0) ref();
  }

  void finish_waiting_task();
};

class VORN_API leaf final : public group {
 public:
  explicit leaf(std::uint64_t id) : group(id | leaf_bit) {}

  // Defined in the runtime library, which puts the virtual table there: a worker may drop the last
  // reference after the code that made the group has been unloaded.
  ~leaf() override;
};

static_assert(sizeof(leaf) <= group_factory::slot_size);

// A new group without a reference; give it to a group_ptr at once.
inline group* create_leaf_group() {
  const std::size_t id = group_internal::id_generator::s_bmp.set_first();
  try {
    if (id < group_factory::slot_count) return new (group_factory::s_allocator[id]) leaf(id);
    return new leaf(id);
  } catch (...) {
    group_internal::id_generator::s_bmp.reset(id);
    throw;
  }
}

}  // namespace vorn::internal
