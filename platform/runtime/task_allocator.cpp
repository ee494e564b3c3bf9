// Task memory. Each thread recycles its own blocks, and blocks that other threads release find
// their way home, so a steady stream of launches never reaches the heap.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#include "per_thread.h"
#include "spin.h"
#include "vorn/internal/task/task.h"

namespace vorn::internal {
namespace {

// Bits say which blocks are free. A list would have to be followed through the caches of the cores
// that used them last.
class slab final : public task_allocator {
 public:
  slab() {
    for (block& b : blocks_) b.home = this;
  }

  // The first slab of the calling thread, or null if it has none and none can be made.
  static slab* of_this_thread() {
    if (slab* first = current::get()) return first;
    slab* first = adopt();
    if (!first || current::set(first)) return first;
    park(first);
    return nullptr;
  }

  // A block of this slab or a later one.
  void* take() {
    if (free_ == 0) free_ = returned_.exchange(0, std::memory_order_acquire);
    if (free_ == 0) {
      if (!next_) next_ = new (std::nothrow) slab;
      return next_ ? next_->take() : nullptr;
    }
    const int index = __builtin_ctzll(free_);
    free_ &= free_ - 1;
    // Another core had the blocks of the next launch last: fetch them meanwhile.
    const int ahead = (index + 16) % size;
    if (free_ & bit(ahead)) prefetch_for_writing(&blocks_[ahead], sizeof(block));
    return blocks_[index].memory;
  }

  void release(void* memory) override {
    const std::uint64_t mask =
        bit((static_cast<std::byte*>(memory) - blocks_[0].memory) / sizeof(block));
    if (current::get() == this)
      free_ |= mask;
    else
      returned_.fetch_or(mask, std::memory_order_release);
  }

 private:
  static constexpr int size = 64;

  // Whole cache lines, so that the tasks of two cores never share one.
  struct alignas(64) block {
    task_allocator* home;
    std::byte memory[max_size];
  };

  // Blocks may outlive their thread, so its slabs are never freed: the next new thread adopts them.
  static void park(slab* first) {
    const std::lock_guard lock(parking_lock);
    first->next_parked_ = std::exchange(parked, first);
  }

  static slab* adopt() {
    std::unique_lock lock(parking_lock);
    if (parked) return std::exchange(parked, parked->next_parked_);
    lock.unlock();
    return new (std::nothrow) slab;
  }

  using current = per_thread<slab, park>;
  static inline spin_lock parking_lock;
  static inline slab* parked = nullptr;

  slab* next_ = nullptr;
  slab* next_parked_ = nullptr;
  alignas(64) std::uint64_t free_ = ~std::uint64_t{0};  // touched by the owning thread alone
  alignas(64) std::atomic<std::uint64_t> returned_{0};
  block blocks_[size];
};

}  // namespace

void* task_allocator::allocate(std::size_t size) {
  slab* first = size <= max_size ? slab::of_this_thread() : nullptr;
  return first ? first->take() : nullptr;
}

}  // namespace vorn::internal
