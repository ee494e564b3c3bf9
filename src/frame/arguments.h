// What every driver does first: read its options, check its arguments, and see whether the problem
// is worth a task.
#pragma once

#include <initializer_list>

namespace zupra {

// Whether an option character, in either case, is `letter`.
constexpr bool is(char option, char letter) { return (option & 0xDF) == letter; }

constexpr bool is_trans(char c) { return is(c, 'N') || is(c, 'T') || is(c, 'C'); }
constexpr bool is_uplo(char c) { return is(c, 'U') || is(c, 'L'); }
constexpr bool is_diag(char c) { return is(c, 'U') || is(c, 'N'); }
constexpr bool is_side(char c) { return is(c, 'L') || is(c, 'R'); }

struct check {
  bool fails;
  int number;  // of the argument, counted from 1
};

// xerbla, without a std::string in every driver.
[[gnu::cold]] void report_argument(const char* routine, int number);

// Reports the first of `checks` that fails, if one does.
[[nodiscard, gnu::always_inline]] inline bool rejected(const char* routine,
                                                       std::initializer_list<check> checks) {
  for (const check& c : checks) {
    if (c.fails) {
      report_argument(routine, c.number);
      return true;
    }
  }
  return false;
}

// A problem with no dimension above this runs on the calling thread.
constexpr long serial_limit = 8;

template <class... Extents>
constexpr bool is_small(Extents... extents) {
  return ((extents <= serial_limit) && ...);
}

}  // namespace zupra
