// A handle that holds one reference to a group.
#pragma once

#include "vorn/exceptions.h"
#include "vorn/internal/group.h"

namespace vorn::internal {

// Takes a reference to a group on construction and drops it on destruction, so the group stays
// alive while the handle exists.
class group_ptr {
 public:
  explicit group_ptr(group* target) : group_(target) {
    if (group_) group_->ref();
  }
  // A copied pointer would drop a reference that it never took.
  group_ptr(const group_ptr&) = delete;
  group_ptr& operator=(const group_ptr&) = delete;
  ~group_ptr() {
    if (group_) group_->unref();
  }

  const group_address* operator->() const {
    if (!group_) throw api_exception("null group pointer.", "vorn/groupptr", 103, "operator->");
    return &group_->self;
  }

 private:
  group* const group_;
};

}  // namespace vorn::internal
