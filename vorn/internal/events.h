// Hooks that observe the lives of tasks and groups. The table is read without a lock: change it
// only while no task or group exists.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "vorn/internal/services.h"

namespace vorn::internal::log {

enum event {
  group_created = 5,
  group_destroyed = 6,
  group_reffed = 7,
  group_unreffed = 8,
  task_created = 17,
  task_destroyed = 18,
  task_unreffed = 25,
  group_wait_ended = 28,
  event_count
};

struct event_record {
  const void* subject;  // the task or the group
  std::uint64_t count;  // its new reference count, for the events that change it
};

// Shared by the hooks of one signal; it starts as zeros.
using event_context = std::array<std::uint64_t, 3>;

using hook = std::function<void(const event_record*, event_context*)>;
using hook_list = std::vector<std::pair<std::uint64_t, hook>>;

struct user_handlers {
  // Indexed by event; an entry may be null.
  VORN_API static const hook_list** const s_handlers;
};

[[gnu::cold, gnu::noinline]] inline void call_hooks(const hook_list& hooks, event_record record) {
  event_context context{};
  for (const auto& entry : hooks) entry.second(&record, &context);
}

inline void signal(event what, const void* subject, std::uint64_t count = 0) {
  if (const hook_list* hooks = user_handlers::s_handlers[what])
    call_hooks(*hooks, {subject, count});
}

}  // namespace vorn::internal::log
