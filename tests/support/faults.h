// Counts requests for resources, and refuses them on demand. The test programs define the functions
// that hand these out, ahead of the libraries' own, so the product carries no hook for tests.
#pragma once

#include <functional>

namespace zupra::test {

enum class resource {
  task,         // the memory of one task
  buffer,       // a work buffer of one call
  scratch,      // the scratch of one thread
  storage_key,  // the key of the scratch
  thread,
};

// While one lives, it sees every thread's requests for a resource. Make and destroy it while no
// call is in flight.
class watch {
 public:
  // Refuses the requests for which refuse(number of requests before) is true. It may also throw.
  explicit watch(resource what, std::function<bool(long)> refuse = nullptr);
  ~watch();

  long requests() const;

 private:
  resource what_;
};

inline bool always(long) { return true; }

}  // namespace zupra::test
