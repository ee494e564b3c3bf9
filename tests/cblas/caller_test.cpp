// First of all, and wrapped, as C++ callers of a C library like to include it.
extern "C" {
#include "zupra/cblas.h"
}

#include <gtest/gtest.h>

extern "C" int standard_calls();

namespace as_cpp {
#include "cblas/caller.c"
}

TEST(CCaller, CompiledAsC) { EXPECT_EQ(standard_calls(), 0); }
TEST(CCaller, CompiledAsCpp) { EXPECT_EQ(as_cpp::standard_calls(), 0); }
