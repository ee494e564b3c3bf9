// Waiting without sleeping, for the few microseconds in which that is cheaper.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

namespace vorn::internal {

using clock = std::chrono::steady_clock;
using std::chrono::microseconds;

inline void relax() {
#if defined(__x86_64__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  __asm__ volatile("yield");
#endif
}

inline void prefetch_for_writing(const void* memory, std::size_t size) {
  for (std::size_t offset = 0; offset < size; offset += 64)
    __builtin_prefetch(static_cast<const char*>(memory) + offset, 1);
}

// Paces a polling loop and ends it after a limit. It yields as it goes, since the awaited thread
// may be waiting for this very core.
class spinner {
 public:
  // Pauses for a moment; false once the time is up.
  bool spin() {
    for (int i = 0; i < 8; ++i) relax();
    if (now_ >= next_yield_) {
      std::this_thread::yield();
      next_yield_ = clock::now() + yield_interval;
    }
    now_ = clock::now();
    return elapsed() < limit;
  }

  void restart() { start_ = now_; }
  clock::duration elapsed() const { return now_ - start_; }
  clock::time_point now() const { return now_; }

 private:
  // Long enough for a worker that finishes early to be still awake for the next call.
  static constexpr microseconds limit{1000};
  static constexpr microseconds yield_interval{2};

  clock::time_point now_ = clock::now();
  clock::time_point next_yield_ = now_ + yield_interval;
  clock::time_point start_ = now_;
};

// Waits for what another thread is about to do. If that drags on it naps, since a real-time thread
// yields to no ordinary one.
template <class Condition>
void await(Condition done) {
  for (spinner pace; !done();)
    if (!pace.spin()) std::this_thread::sleep_for(microseconds(50));
}

class spin_lock {
 public:
  void lock() {
    while (held_.exchange(true, std::memory_order_acquire))
      await([this] { return !held_.load(std::memory_order_relaxed); });
  }
  void unlock() { held_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> held_{false};
};

}  // namespace vorn::internal
