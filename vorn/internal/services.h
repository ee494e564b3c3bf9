// The plain services of the runtime library: its run state, memory, scheduler-local storage and
// the log. Tasks and groups have headers of their own.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#define VORN_API __attribute__((visibility("default")))

// Writes one line to the log. Priorities are those of the Android log.
extern "C" VORN_API int vorn_android_logprintf(int priority, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

extern "C" VORN_API void vorn_exit(int status) __attribute__((noreturn));

namespace vorn::internal {

VORN_API extern std::atomic<bool> vorn_started;
VORN_API extern std::atomic<bool> vorn_stopped;
VORN_API extern std::atomic<std::int32_t> s_num_exec_ctx;
VORN_API extern std::atomic<std::uint32_t> vorn_log_counter;

// The number of workers at this moment: 0 while the runtime is not running.
inline int num_exec_ctx() { return s_num_exec_ctx.load(std::memory_order_relaxed); }

VORN_API std::uint64_t get_thread_id();

// Null when there is no memory.
VORN_API void* vorn_aligned_malloc(std::size_t alignment, std::size_t size);
VORN_API void vorn_aligned_free(void* block);

// Names one pointer of each thread. A value that is not null goes to the deleter when its thread
// ends. Keys are never deleted.
struct storage_key {
  std::uint64_t index;
  void (*deleter)(void*);
};

// Returns 0 on success.
VORN_API int sls_key_create(storage_key* key, void (*deleter)(void*));
VORN_API void* sls_get_specific(storage_key key);
VORN_API void sls_set_specific(storage_key key, void* value);

}  // namespace vorn::internal
