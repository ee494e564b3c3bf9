// What the vector routines share: how a vector is cut into tasks, how the tasks' partial results
// come together, and the loop over two vectors.
//
// A record has the length `n`, and calls its vectors `x` and `y`, with `incx` and `incy`.
#pragma once

#include <type_traits>

#include "frame/arguments.h"
#include "frame/memory.h"
#include "frame/views.h"
#include "kernels/kernel_object.h"
#include "threading/launch.h"

namespace zupra::parallel::blas {

// A task's part of the record's vectors.
template <class X>
auto x_slice(const task_object<X>& task) {
  return vector_view(task.record->n, task.record->x, task.record->incx).slice(task.first());
}

template <class X>
auto y_slice(const task_object<X>& task) {
  return vector_view(task.record->n, task.record->y, task.record->incy).slice(task.first());
}

// Where a task of a reduction leaves its result.
template <class X>
auto& slot_of(const task_object<X>& task) {
  return task.record->partials[task.begin2];
}

// Whether an element-wise routine stays on the calling thread, given the increments of the vectors
// that it writes. With an increment of 0, tasks would race for one element.
template <class... Increments>
bool runs_serially(long n, Increments... written) {
  return is_small(n) || ((written == 0) || ...);
}

// Runs the tasks of an element-wise routine on vectors of T.
template <class T, class X>
void launch_slices(X record) {
  launch_tasks_2d(record.n, get_kernel<T>()->MR, 1, 1, &record);
}

// Runs the tasks of a reduction over vectors of T, and returns combine(number of slices, their
// partial results in order). Returns serial() for a short vector, or if there is no memory for the
// partial results.
template <class T, class X, class Serial, class Combine>
auto reduce_slices(X record, Serial serial, Combine combine) -> decltype(serial()) {
  if (is_small(record.n)) return serial();

  const int contexts = threading::context_count();
  const auto partials = allocate_aligned<std::remove_pointer_t<decltype(X::partials)>>(contexts);
  if (!partials) return serial();
  record.partials = partials.get();
  const int count = launch_tasks_indexed(record.n, get_kernel<T>()->MR, &record, contexts);
  return combine(count, record.partials);
}

// Calls visit(x_i, y_i) in increasing i. Contiguous vectors get a loop that can be vectorised.
template <class X, class Y, class Visit>
void for_each_pair(vector_view<X> x, vector_view<Y> y, Visit visit) {
  if (x.inc() == 1 && y.inc() == 1) {
    for (long i = 0; i < x.size(); ++i) visit(x.data()[i], y.data()[i]);
  } else {
    for (long i = 0; i < x.size(); ++i) visit(x[i], y[i]);
  }
}

}  // namespace zupra::parallel::blas
