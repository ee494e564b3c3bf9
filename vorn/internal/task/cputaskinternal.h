// The task type over a body: a value held inside the task, which runs it with run_task(body).
// Such a body cannot be cancelled.
#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "vorn/exceptions.h"
#include "vorn/internal/services.h"
#include "vorn/internal/task/task.h"

namespace vorn::internal {

[[noreturn, gnu::cold]] inline void exit_on_cancellation() {
  constexpr int priority = 6;
  constexpr int line = 501;  // part of the notice's text, wherever this header puts it
  const std::uint32_t sequence = vorn_log_counter.fetch_add(1, std::memory_order_relaxed);
  vorn_android_logprintf(priority,
                         "\033[31mFATAL %8x t%lx %s:%d %s() Body has no cancel_notify() method.",
                         sequence, get_thread_id(), __FILE__, line, "do_cancel_notify");
  vorn_android_logprintf(priority, "t%lx %s:%d **********", get_thread_id(), __FILE__, line);
  vorn_android_logprintf(priority, "t%lx %s:%d - Terminating with exit(1)", get_thread_id(),
                         __FILE__, line);
  vorn_android_logprintf(priority, "t%lx %s:%d **********\033[0m", get_thread_id(), __FILE__, line);
  vorn_exit(1);
}

// One copy of the string handling serves all task types.
[[gnu::cold, gnu::noinline]] inline std::string describe_body(const std::type_info& type) {
  return strprintf("%s%s %s", "void", "()", demangler::do_work(type).c_str());
}

template <class Body, bool>
struct task_type_info {
  using body = Body;
};

template <class Result>
class cputask_return_layer : public task {
 public:
  using task::task;
};

template <class Signature>
class cputask_arg_layer;

template <class Result>
class cputask_arg_layer<Result()> : public cputask_return_layer<Result> {
 public:
  using cputask_return_layer<Result>::cputask_return_layer;
};

template <class Info>
class cputask final : public cputask_arg_layer<void()> {
 public:
  using body_t = typename Info::body;

  cputask(std::uint64_t initial_state, internal::group* owner, const std::uint32_t& attribute_word,
          const body_t& work)
      : cputask_arg_layer(initial_state, owner, attribute_word), body(work) {}

  void execute() override { run_task(body); }
  void do_cancel_notify() override { exit_on_cancellation(); }
  const std::type_info* body_type() const override { return &typeid(body_t); }
  std::string describe() const override { return describe_body(typeid(body_t)); }

  const body_t body;
};

}  // namespace vorn::internal
