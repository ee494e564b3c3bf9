// The work area of a thread that runs tasks: the library's only long-lived work memory.
#pragma once

#include <cstddef>

#include "vorn/scopedstorage.h"

namespace zupra::threading {

// Zero when made, and never cleared again. Each task lays out its own data; one that keeps data
// here across a nested launch launches only tasks that leave the area alone.
struct scratch {
  static constexpr std::size_t size = 1 << 20;
  static constexpr std::size_t alignment = 4096;

  // The first multiple of the alignment at or after `offset`.
  static constexpr std::size_t align(std::size_t offset) {
    return (offset + alignment - 1) / alignment * alignment;
  }

  template <class T>
  T* at(std::size_t offset) {
    return reinterpret_cast<T*>(bytes + offset);
  }

  alignas(alignment) std::byte bytes[size];
};

using scratch_allocator = vorn::aligned_allocator<scratch, scratch::alignment>;
extern const vorn::scheduler_storage_ptr<scratch, scratch_allocator> scratch_storage;

// The calling thread's area, made on its first call. Throws std::bad_alloc if it cannot be.
scratch* thread_scratch();

}  // namespace zupra::threading
