// Loads the library and then a plugin that uses it, as an application loads its native libraries.
// Neither sees the other's copy of a type, so the exceptions' types must have no copies.

#include <dlfcn.h>

#include <cstdio>

int main(int, char** argv) {
  void* const plugin = dlopen(argv[1], RTLD_NOW) ? dlopen(argv[2], RTLD_NOW) : nullptr;
  if (!plugin) return std::puts(dlerror()), 1;
  return reinterpret_cast<bool (*)()>(dlsym(plugin, "catches_by_type"))() ? 0 : 1;
}
