// Work buffers that live for one call.
#pragma once

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "zupra/error.h"

namespace zupra {

struct free_buffer {
  void operator()(void* memory) const { std::free(memory); }
};

template <class T>
using aligned_buffer = std::unique_ptr<T[], free_buffer>;

// Uninitialised room for `count` elements on a 64-byte boundary. If there is none, or the count is
// negative or absurd, reports that and returns null.
template <class T>
aligned_buffer<T> allocate_aligned(long count) {
  void* memory = nullptr;
  // An empty buffer takes one byte, since memalign may answer 0 bytes with null.
  if (count >= 0 && count <= PTRDIFF_MAX / static_cast<long>(sizeof(T)))
    memory = memalign(64, count > 0 ? count * sizeof(T) : 1);
  if (!memory) error::zupra_error("Aligned memory allocation failed!");
  return aligned_buffer<T>(static_cast<T*>(memory));
}

}  // namespace zupra
