// What the rest of the runtime needs of the worker pool.
#pragma once

#include "vorn/internal/group.h"

namespace vorn::internal {

// On a worker, runs the tasks that it has sent into `awaited` and that nobody has taken yet. On any
// other thread, does nothing.
void run_own_tasks(group& awaited);

}  // namespace vorn::internal
