// Aligned memory, text and the log, which goes to standard error.

#include "vorn/internal/services.h"

#include <cxxabi.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "vorn/exceptions.h"
#include "vorn/internal/events.h"

int vorn_android_logprintf(int /*priority*/, const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  // Held over both writes, so that lines from several threads cannot mix. The lock is recursive,
  // so the calls inside can take it again.
  flockfile(stderr);
  const int written = std::vfprintf(stderr, format, arguments);
  std::fputc('\n', stderr);
  funlockfile(stderr);
  va_end(arguments);
  return written;
}

void vorn_exit(int status) { std::exit(status); }

namespace vorn::internal {

namespace {
const log::hook_list* hook_table[log::event_count];
}

const log::hook_list** const log::user_handlers::s_handlers = hook_table;

std::atomic<std::uint32_t> vorn_log_counter{0};

std::uint64_t get_thread_id() { return syscall(SYS_gettid); }

void* vorn_aligned_malloc(std::size_t alignment, std::size_t size) {
  void* block;
  // The result alone tells of failure, which includes an alignment that is not a power of two and
  // a multiple of sizeof(void*).
  return posix_memalign(&block, alignment, size) == 0 ? block : nullptr;
}

void vorn_aligned_free(void* block) { std::free(block); }

std::string strprintf(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  // Only measures. It uses up the argument list, hence the second va_start below.
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);

  // A formatting error gives a negative length, and so an empty text.
  std::string text(std::max(length, 0), '\0');
  va_start(arguments, format);
  // For "abc" the size passed is 4, and the terminator lands on the string's own.
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

std::string demangler::do_work(const std::type_info& type) {
  // The demangled name comes from malloc, hence std::free.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

}  // namespace vorn::internal
