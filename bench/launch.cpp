// The fixed cost of a launch: one empty task per context.

#include "threading/launch.h"

#include "bench.h"

namespace zupra::bench {

// Each task makes `Nested` launches of its own.
template <class Nested>
struct empty_object {};

// Nesting travels as a template argument, not as data: it selects the task body at compile time,
// and both levels share this function.
template <int Nested>
void launch_empty(long tasks) {
  // The record has no members. Its type alone tells the runtime which `empty_task_run` to call.
  empty_object<std::integral_constant<int, Nested>> record;
  threading::launch_tasks_2d(tasks, 1, 1, 1, &record);
}

template <class Nested>
void empty_task_run(const threading::task_object<empty_object<Nested>>&, threading::scratch&) {
  // Level 0 launches nothing, which ends the recursion after one level.
  if constexpr (Nested::value > 0)
    for (int i = 0; i < Nested::value; ++i) launch_empty<0>(threading::context_count());
}
ZUPRA_TASK_TYPE(empty_object, empty_task_run)

namespace {

void openmp_region() {
#pragma omp parallel
  // Volatile, so the compiler can't drop the statement and leave a region without a body.
  __asm__ volatile("");
}

const goals launch_goals([] {
  constexpr int nested = 1000;
  const measurement region{"OpenMP region", 1, [] { return openmp_region; }};
  goal({"a launch of empty tasks", "an OpenMP region", 1},
       {"launch", 1, [] { return [] { launch_empty<0>(threading::context_count()); }; }}, region);
  // Work is 1000 here and 1 for the region, so both speeds count launches per second.
  goal({"the same, nested in a task", "an OpenMP region", 5},
       {"1000 nested launches", nested, [] { return [] { launch_empty<nested>(1); }; }}, region);
});

}  // namespace
}  // namespace zupra::bench
