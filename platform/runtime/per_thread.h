// One pointer per thread, handed to `Retire` when the thread ends.
//
// A thread_local object would be gone before the application's own exit handlers have made their
// last calls. This one comes back when it is needed again, and the main thread's is never retired.
#pragma once

#include <pthread.h>

namespace vorn::internal {

template <class T, void (*Retire)(T*)>
class per_thread {
 public:
  static T* get() { return value; }

  // False, with nothing stored, when the system has no room.
  static bool set(T* object) {
    static pthread_key_t key;
    static const bool has_key = pthread_key_create(&key, at_thread_exit) == 0;
    if (!has_key || pthread_setspecific(key, object) != 0) return false;
    value = object;
    return true;
  }

 private:
  static void at_thread_exit(void* object) {
    value = nullptr;
    Retire(static_cast<T*>(object));
  }

  static inline thread_local T* value = nullptr;
};

}  // namespace vorn::internal
