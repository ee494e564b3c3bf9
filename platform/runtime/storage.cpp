// Scheduler-local storage. Every thread counts as a scheduler of its own, since an application
// thread also runs a slice whose task got no memory.

#include <atomic>
#include <memory>
#include <new>
#include <vector>

#include "per_thread.h"
#include "vorn/internal/services.h"
#include "vorn/internal/task/task.h"

namespace vorn::internal {
namespace {

using value_table = std::vector<task_storage_entry>;

void free_values(value_table* table) {
  for (const auto& [value, deleter] : *table)
    if (value && deleter) deleter(value);
  delete table;
}

using values = per_thread<value_table, free_values>;

}  // namespace

int sls_key_create(storage_key* key, void (*deleter)(void*)) {
  static std::atomic<std::uint64_t> key_count{0};
  *key = {key_count++, deleter};
  return 0;
}

void* sls_get_specific(storage_key key) {
  const value_table* table = values::get();
  return table && key.index < table->size() ? (*table)[key.index].value : nullptr;
}

void sls_set_specific(storage_key key, void* value) {
  value_table* table = values::get();
  if (!table) {
    auto made = std::make_unique<value_table>();
    if (!values::set(made.get())) throw std::bad_alloc();
    table = made.release();
  }
  if (key.index >= table->size()) table->resize(key.index + 1);
  (*table)[key.index] = {value, key.deleter};
}

}  // namespace vorn::internal
