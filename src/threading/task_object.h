// What a task carries, and the task type of each argument record.
#pragma once

#include "frame/views.h"
#include "threading/scratch.h"
#include "vorn/internal/task/cputaskinternal.h"

namespace zupra::threading {

// Two index ranges, whose meaning is the routine's, and the record on the driver's stack.
template <class X>
struct task_object {
  long begin1, end1;
  X* record;
  long begin2, end2;

  range first() const { return {begin1, end1}; }
  range second() const { return {begin2, end2}; }
};

template <class X>
using task_type = vorn::internal::cputask<vorn::internal::task_type_info<task_object<X>, false>>;

// Every task fetches its thread's scratch first, whether or not it uses it. Not inlined, since a
// slice without task memory runs through here too.
template <class X>
[[gnu::noinline]] void run_task(const task_object<X>& task) {
  run_slice(task, *thread_scratch());
}

}  // namespace zupra::threading

// Makes `run`(task, scratch) what the tasks of the record template `record` execute. It stands in
// the record's namespace, after `run`.
#define ZUPRA_TASK_TYPE(record, run)                                                            \
  template <class... Ts>                                                                        \
  void run_slice(const threading::task_object<record<Ts...>>& task, threading::scratch& area) { \
    run(task, area);                                                                            \
  }

namespace zupra::parallel {
using threading::scratch;
using threading::task_object;
}  // namespace zupra::parallel
