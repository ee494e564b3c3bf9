// What the tests of the level-3 routines share.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "frame/views.h"
#include "support/harness.h"

namespace zupra::test {

// A symmetric routine for Trans 'T', its Hermitian twin for 'C'.
template <class Element, char Trans>
struct twin {
  using T = Element;
  static constexpr char trans = Trans;
  static constexpr bool hermitian = Trans == 'C';

  template <class Symmetric, class Hermitian>
  static auto choose(Symmetric symmetric_one, Hermitian hermitian_one) {
    return std::get<hermitian>(std::tuple(symmetric_one, hermitian_one));
  }
};

using all_twins = testing::Types<twin<float, 'T'>, twin<double, 'T'>, twin<cfloat, 'T'>,
                                 twin<cdouble, 'T'>, twin<cfloat, 'C'>, twin<cdouble, 'C'>>;

inline bool is_option(char option, char letter) { return std::toupper(option) == letter; }

// Full storage with `extra` more rows of padding, so that a mixed-up leading dimension shows.
inline layout widened(layout where, long extra) {
  for (layout::place& p : where.places) p.offset += p.j * extra;
  where.ld += extra;
  return where;
}

// Fills an output that must not be read with NaN.
template <class T>
void spoil(const operand<T>& x, const layout& where) {
  for (const layout::place& p : where.places)
    x.data()[p.offset] = T(1) * std::numeric_limits<real_of<T>>::quiet_NaN();
}

// The operand, or null if it must not be read.
template <class T>
const T* unless(bool unread, const operand<T>& x) {
  return unread ? nullptr : x.data();
}

// How many tasks a call makes on one context, where each nested multiply above 8 is one task.
inline long tasks_of(const std::function<void()>& action) {
  const scoped_contexts one(1);
  const watch tasks(resource::task);
  action();
  return tasks.requests();
}

}  // namespace zupra::test
