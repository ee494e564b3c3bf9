// Task memory. Each thread recycles its own blocks, and blocks that other threads release find
// their way home, so a steady stream of launches never reaches the heap.

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <utility>

#include "per_thread.h"
#include "spin.h"
#include "vorn/internal/task/task.h"

namespace vorn::internal {
namespace {

// Whole cache lines, so that the tasks of two cores never share one.
struct alignas(64) block {
  block* next;
  task_allocator* home;
  std::byte memory[task_allocator::max_size];
};

struct slab {
  block blocks[32];
  slab* next;
};

class block_pool final : public task_allocator {
 public:
  // The calling thread's pool, or null if it has none and none can be made.
  static block_pool* of_this_thread() {
    if (block_pool* pool = current::get()) return pool;
    block_pool* pool = adopt();
    if (!pool || current::set(pool)) return pool;
    park(pool);
    return nullptr;
  }

  void* take() {
    if (!free_) free_ = returned_.exchange(nullptr, std::memory_order_acquire);
    if (!free_ && !grow()) return nullptr;
    return std::exchange(free_, free_->next)->memory;
  }

  void release(void* memory) override {
    auto* b = reinterpret_cast<block*>(static_cast<std::byte*>(memory) - offsetof(block, memory));
    if (current::get() == this) {
      b->next = std::exchange(free_, b);
      return;
    }
    b->next = returned_.load(std::memory_order_relaxed);
    while (!returned_.compare_exchange_weak(b->next, b, std::memory_order_release)) {
    }
  }

 private:
  bool grow() {
    slab* added = new (std::nothrow) slab;
    if (!added) return false;
    added->next = std::exchange(slabs_, added);
    for (block& b : added->blocks) {
      b.home = this;
      b.next = std::exchange(free_, &b);
    }
    return true;
  }

  // Blocks may outlive their thread, so its pool is never freed: the next new thread adopts it.
  static void park(block_pool* pool) {
    const std::lock_guard lock(parking_lock);
    pool->next_parked_ = std::exchange(parked, pool);
  }

  static block_pool* adopt() {
    std::unique_lock lock(parking_lock);
    if (parked) return std::exchange(parked, parked->next_parked_);
    lock.unlock();
    return new (std::nothrow) block_pool;
  }

  using current = per_thread<block_pool, park>;
  static inline spin_lock parking_lock;
  static inline block_pool* parked = nullptr;

  slab* slabs_ = nullptr;
  block_pool* next_parked_ = nullptr;
  alignas(64) block* free_ = nullptr;                  // touched by the owning thread alone
  alignas(64) std::atomic<block*> returned_{nullptr};  // pushed by all others
};

}  // namespace

void* task_allocator::allocate(std::size_t size) {
  block_pool* pool = size <= max_size ? block_pool::of_this_thread() : nullptr;
  return pool ? pool->take() : nullptr;
}

}  // namespace vorn::internal
