// Contiguous copies of a task's strided vectors, in its thread's scratch.
#pragma once

#include <cstddef>
#include <cstring>

#include "level2/primitives.h"
#include "threading/scratch.h"

namespace zupra::parallel::blas {

// Copies one or two vectors, or hands them back as they are if the task does not gather.
template <class T>
class gatherer {
  using scratch = threading::scratch;

 public:
  // Leaves room for the gap before the second copy, which is aligned.
  static constexpr long capacity = (scratch::size - 1 - scratch::alignment) / sizeof(T);

  // A task gathers if none of its increments is 1 and `count` elements fit.
  template <class... Increments>
  gatherer(threading::scratch& area, long count, Increments... increments)
      : area_(area), gathers_(((increments != 1) && ...) && count <= capacity) {}

  vector_view<const T> input(vector_view<const T> v) {
    return gathers_ ? vector_view<const T>(v.size(), copy_of(v), 1) : v;
  }

  // What the task writes to the result reaches `v` with write_back(). A short contiguous slice is
  // copied too, to the stack: in place, every pass over it would fight the neighbouring tasks for
  // the cache lines at its ends.
  vector_view<T> output(vector_view<T> v) {
    if (gathers_)
      output_copy_ = copy_of(v);
    else if (v.inc() == 1 && v.size() * sizeof(T) <= sizeof short_output_)
      output_copy_ = static_cast<T*>(std::memcpy(short_output_, v.data(), v.size() * sizeof(T)));
    else
      return v;
    output_ = v;
    return {v.size(), output_copy_, 1};
  }

  void write_back() const {
    scatter_strided(output_.size(), output_copy_, output_.data(), output_.inc());
  }

 private:
  template <class Element>
  T* copy_of(vector_view<Element> v) {
    T* const copy = area_.at<T>(used_);
    gather_strided<T>(v.size(), v.data(), v.inc(), copy);
    used_ = scratch::align(used_ + v.size() * sizeof(T));
    return copy;
  }

  scratch& area_;
  const bool gathers_;
  std::size_t used_ = 0;
  vector_view<T> output_{0, nullptr, 1};
  T* output_copy_ = nullptr;
  alignas(64) std::byte short_output_[8192];
};

}  // namespace zupra::parallel::blas
