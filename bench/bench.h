// Speed goals. Machines differ and are noisy, so a goal is the ratio of two speeds that are
// measured in the same run: a routine's, and that of something which shows what is possible.
#pragma once

#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "frame/scalar.h"

namespace zupra::bench {

using operation = std::function<void()>;

struct measurement {
  std::string name;  // measurements of one name are the same, and run once
  double work;       // flops, bytes or calls per operation: speed is work per second
  // Makes the operands, untimed, and returns the operation that owns them.
  std::function<operation()> prepare;
  int contexts = 0;  // 0 for all; OpenMP gets as many threads
};

// One line of the summary. Its subjects are to reach `ratio` times the speed of their references; a
// ratio of 0 only reports.
struct figure {
  std::string subjects, references;
  double ratio;
};

void goal(const figure& line, const measurement& subject, const measurement& reference);

// A file of benchmarks states its goals in the initialiser of one of these.
struct goals {
  explicit goals(void (*state)()) { state(); }
};

// Values in [-scale, scale), from a fixed seed.
template <class T>
std::vector<T> random_values(long count, double scale = 1) {
  std::vector<T> values(count);
  auto* parts = reinterpret_cast<real_of<T>*>(values.data());
  unsigned state = 1;
  for (long i = 0; i < count * (is_complex<T> ? 2 : 1); ++i) {
    state = state * 1664525 + 1013904223;
    parts[i] = static_cast<int>(state) * 0x1p-31 * scale;
  }
  return values;
}

// "S", "D", "C" or "Z", then `routine`.
template <class T>
std::string name_of(const std::string& routine) {
  return "SDCZ"[2 * is_complex<T> + (sizeof(real_of<T>) == 8)] + routine;
}

// Of one multiply-add.
template <class T>
constexpr double flops = is_complex<T> ? 8 : 2;

}  // namespace zupra::bench
