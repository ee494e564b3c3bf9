// Waiting without sleeping, for the few microseconds in which that is cheaper.
#pragma once

#include <atomic>
#include <chrono>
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

// Paces a polling loop and ends it after a limit. It yields as it goes, since the awaited thread
// may be waiting for this very core.
class spinner {
 public:
  explicit spinner(microseconds limit) : limit_(limit) { restart(); }

  // Pauses for a moment; false once the time is up.
  bool spin() {
    relax();
    if (now_ >= next_yield_) {
      std::this_thread::yield();
      next_yield_ = clock::now() + yield_interval;
    }
    now_ = clock::now();
    return now_ < deadline_;
  }

  void restart() { deadline_ = now_ + limit_; }
  clock::time_point now() const { return now_; }

 private:
  static constexpr microseconds yield_interval{2};

  const microseconds limit_;
  clock::time_point now_ = clock::now();
  clock::time_point next_yield_ = now_ + yield_interval;
  clock::time_point deadline_;
};

class spin_lock {
 public:
  void lock() {
    while (held_.exchange(true, std::memory_order_acquire)) {
      for (int tries = 0; held_.load(std::memory_order_relaxed); ++tries)
        tries < 64 ? relax() : std::this_thread::yield();
    }
  }
  void unlock() { held_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> held_{false};
};

}  // namespace vorn::internal
