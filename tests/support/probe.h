// A record whose tasks run any function, for the tests of the runtime and the launchers.
#pragma once

#include <functional>

#include "threading/launch.h"

namespace zupra::test {

template <class Tag = void>
struct probe_object {
  std::function<void(range first, range second, threading::scratch&)> body;
};

template <class Tag>
void probe_task_run(const threading::task_object<probe_object<Tag>>& task,
                    threading::scratch& area) {
  task.record->body(task.first(), task.second(), area);
}
ZUPRA_TASK_TYPE(probe_object, probe_task_run)

// Runs body(t, scratch) as task t of one group, for each t below `count`.
inline void run_tasks(long count, const std::function<void(long, threading::scratch&)>& body) {
  probe_object<> record{
      [&](range first, range, threading::scratch& area) { body(first.begin, area); }};
  threading::run_group([&](const threading::group_ptr& group) {
    for (long t = 0; t < count; ++t) threading::launch_task(group, t, t + 1, &record, 0, 1);
  });
}

inline void nothing(long, threading::scratch&) {}

}  // namespace zupra::test
