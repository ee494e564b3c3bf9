// The split of the symmetric and Hermitian routines: one task per block of a fixed size, however
// many execution contexts there are.
#pragma once

#include "threading/launch.h"

namespace zupra::parallel {

// Which of a task's two ranges is its block.
enum class block_in { first, second };

// Cuts [0, order) into blocks of `size`, the last of which takes the rest and so has up to
// 2 size - 1 indices, and runs a task for each. The task's other range is [0, whole).
template <class X>
void launch_blocks(long order, long size, block_in where, long whole, X* record) {
  threading::run_group([&](const threading::group_ptr& group) {
    for (long begin = 0, end; begin < order; begin = end) {
      end = order - begin < 2 * size ? order : begin + size;
      if (where == block_in::first)
        threading::launch_task(group, begin, end, record, 0, whole);
      else
        threading::launch_task(group, 0, whole, record, begin, end);
    }
  });
}

}  // namespace zupra::parallel
