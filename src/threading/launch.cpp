#include "threading/launch.h"

namespace zupra::threading {

void abandon(const group_ptr& group) noexcept {
  try {
    group->pointer->wait();
  } catch (...) {
  }
}

}  // namespace zupra::threading
