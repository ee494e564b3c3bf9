// What the rest of the runtime needs of the worker pool.
#pragma once

#include "vorn/internal/group.h"

namespace vorn::internal {

// Says that the calling thread has sent all its tasks into `awaited`. A worker now runs those that
// nobody has taken; any other thread calls a worker for them.
void begin_wait(group& awaited);

// Whether tasks of application threads are waiting for a worker.
bool is_short_of_workers();

}  // namespace vorn::internal
