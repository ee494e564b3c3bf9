// A pointer of which each thread has its own, to an object made on the thread's first use and freed
// by the runtime when the thread ends.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "vorn/exceptions.h"
#include "vorn/internal/services.h"

namespace vorn {

template <class T, std::size_t Alignment>
struct aligned_allocator {
  static void* allocate() { return internal::vorn_aligned_malloc(Alignment, sizeof(T)); }

  // The runtime's own function, not a wrapper: threads may end after this code has been unloaded.
  static constexpr auto deallocate = &internal::vorn_aligned_free;
};

template <template <class, class> class Derived, class T, class Allocator>
class scoped_storage_ptr {
  static_assert(std::is_trivially_destructible_v<T>);

 public:
  explicit scoped_storage_ptr(void (*deleter)(void*)) { init_key(deleter); }
  virtual ~scoped_storage_ptr() = default;

  // The calling thread's object, value-initialised when it is made.
  T* get() const {
    void* const object = internal::sls_get_specific(key);
    return object ? static_cast<T*>(object) : make();
  }

 private:
  void init_key(void (*deleter)(void*)) {
    if (internal::sls_key_create(&key, deleter) != 0)
      throw tls_exception("Unable to allocate storage key.", "vorn/scopedstorage", 141, "init_key");
  }

  [[gnu::cold]] T* make() const {
    std::unique_ptr<void, void (*)(void*)> memory(Allocator::allocate(), Allocator::deallocate);
    if (!memory) throw std::bad_alloc();
    internal::sls_set_specific(key, memory.get());
    return new (memory.release()) T();
  }

  internal::storage_key key{};
};

template <class T, class Allocator>
class scheduler_storage_ptr : public scoped_storage_ptr<vorn::scheduler_storage_ptr, T, Allocator> {
 public:
  using scoped_storage_ptr<vorn::scheduler_storage_ptr, T, Allocator>::scoped_storage_ptr;
};

}  // namespace vorn
