// A busy-wait lock that is one bit of a state word, whose other bits may change meanwhile.
#pragma once

#include <atomic>
#include <cstdint>

namespace vorn::internal {

constexpr std::uint64_t bit(int position) { return std::uint64_t{1} << position; }

class bit_lock {
 public:
  bit_lock(std::atomic<std::uint64_t>& word, std::uint64_t mask) : word_(word), mask_(mask) {
    do observed_ = word.load();
    while ((observed_ & mask) || !word.compare_exchange_weak(observed_, observed_ | mask));
  }
  bit_lock(const bit_lock&) = delete;
  bit_lock& operator=(const bit_lock&) = delete;
  ~bit_lock() { release(word_, mask_); }

  static void release(std::atomic<std::uint64_t>& word, std::uint64_t mask) { word &= ~mask; }

  // The word as it was when the lock was taken.
  std::uint64_t observed() const { return observed_; }

 private:
  std::atomic<std::uint64_t>& word_;
  const std::uint64_t mask_;
  std::uint64_t observed_;
};

}  // namespace vorn::internal
