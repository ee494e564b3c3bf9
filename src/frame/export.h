// A Fortran-style routine is one function under three names.
#pragma once

#include <type_traits>

#include "zupra/blas.h"

#define ZUPRA_EXPORT extern "C" [[gnu::visibility("default")]]

// Follows the definition of `name`, and holds it to its prototype in the public header.
#define ZUPRA_EXPORT_ALIASES(name, NAME)                           \
  static_assert(std::is_same_v<decltype(name), decltype(::NAME)>); \
  ZUPRA_EXPORT [[gnu::alias(#name)]] decltype(name) NAME, name##_;
