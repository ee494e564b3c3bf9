// What the tests of every routine need: calling by pointer, a choice of contexts, and the messages.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>

#include "support/faults.h"
#include "support/operand.h"
#include "zupra/blas.h"

namespace zupra::test {

using all_types = testing::Types<float, double, cfloat, cdouble>;
using real_types = testing::Types<float, double>;
using complex_types = testing::Types<cfloat, cdouble>;

// The one of a routine's four functions that serves T.
template <class T, class S, class D, class C, class Z>
auto pick(S s, D d, C c, Z z) {
  return std::get<2 * is_complex<T> + (sizeof(real_of<T>) == 8)>(std::tuple(s, d, c, z));
}

// A value on its way to a parameter of the type Pointer.
template <class Pointer>
class by_pointer {
  using T = std::remove_const_t<std::remove_pointer_t<Pointer>>;

 public:
  by_pointer(Pointer pointer) : pointer_(pointer) {}
  template <class Element>
  by_pointer(const operand<Element>& x) : pointer_(x.data()) {}
  by_pointer(number x) : value_(as<T>(x)) {}
  template <class V, class = std::enable_if_t<std::is_convertible_v<V, T>>>
  by_pointer(V x) : value_(x) {}

  operator Pointer() { return pointer_; }

 private:
  T value_{};
  Pointer pointer_ = &value_;
};

// Calls a Fortran-style routine with values, numbers of the model, operands or pointers.
template <class Result, class... Pointers, class... Arguments>
Result call(Result (*routine)(Pointers...), Arguments&&... arguments) {
  return routine(by_pointer<Pointers>(arguments)...);
}

// Tests run on this many contexts, which splits most extents unevenly.
constexpr int default_contexts = 3;

// Restarts the runtime with `count` contexts, or stops it for 0, until the end of the scope.
class scoped_contexts {
 public:
  explicit scoped_contexts(int count);
  ~scoped_contexts();

 private:
  int previous_;
};

// Whether this run uses the Cortex-A57 kernel set.
bool on_a57_kernels();

// The tile of T in that set or the generic one, which is the chunk of most splits.
struct tile_shape {
  long MR, NR;
};
template <class T>
tile_shape tile() {
  using shape = tile_shape;
  return on_a57_kernels() ? pick<T>(shape{8, 8}, shape{8, 4}, shape{4, 4}, shape{4, 2})
                          : shape{8, 4};
}

// What `action` writes to std::cerr.
std::string messages_of(const std::function<void()>& action);

std::string argument_error(const std::string& routine, int number);
std::string system_error(const std::string& text);
extern const std::string allocation_error;

// The values, separated by blanks, for naming a case in SCOPED_TRACE.
template <class... Values>
std::string words(const Values&... values) {
  std::ostringstream text;
  ((text << values << ' '), ...);
  return text.str();
}

}  // namespace zupra::test
