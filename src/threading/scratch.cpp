/*
 * Holds one scratch area per thread, hands out the calling thread's, and frees it through its
 * allocator.
 */
#include "threading/scratch.h"

namespace zupra::threading {

constexpr auto free_scratch = scratch_allocator::deallocate;

const vorn::scheduler_storage_ptr<scratch, scratch_allocator> scratch_storage(free_scratch);

scratch* thread_scratch() { return scratch_storage.get(); }

}  // namespace zupra::threading
