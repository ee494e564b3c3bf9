/*
 * Checks the small services that the routines rely on: error text, aligned allocation, scalar
 * helpers and version queries. Where a diagnostic is expected, messages_of runs the call and the
 * captured text is compared as a whole. The version queries run with zero contexts, so they must
 * answer without the runtime.
 */
#include <climits>
#include <cmath>

#include "frame/memory.h"
#include "support/harness.h"
#include "zupra/error.h"
#include "zupra/version.h"

namespace zupra::test {
namespace {

TEST(Errors, HaveTheirFormats) {
  // The name is printed as given: the blank that ends "GEMM " survives, so two blanks precede
  // "parameter", while "X" is followed by one.
  EXPECT_EQ(messages_of([] {
              error::xerbla("GEMM ", 8);
              error::xerbla("X", -12);
              error::zupra_error("Text");
            }),
            "** ZUPRA Error!  On Entry to GEMM  parameter number 8 had an illegal value!\n"
            "** ZUPRA Error!  On Entry to X parameter number -12 had an illegal value!\n"
            "** ZUPRA SYSTEM ERROR! Text\n");
}

TEST(Buffers, AreAlignedOrReported) {
  for (const long count : {0, 1, 1000}) {
    const auto buffer = allocate_aligned<cdouble>(count);
    // Even a count of 0 must give a non-null pointer, so that null can only mean failure.
    EXPECT_TRUE(buffer && reinterpret_cast<std::uintptr_t>(buffer.get()) % 64 == 0);
  }
  // In bytes, the last two wrap around to 16.
  for (const long count : {-1L, LONG_MIN + 1, (1L << 60) + 1})
    EXPECT_EQ(messages_of([&] { EXPECT_FALSE(allocate_aligned<cdouble>(count)); }),
              allocation_error);
}

TEST(Helpers, KeepSignsAndSpecialValues) {
  using namespace helper;
  EXPECT_EQ(MAX(-5, -7), -5);
  EXPECT_EQ(MIN(-2, 4), -2);
  EXPECT_EQ(CONJG(true, -2.5f), -2.5f);
  EXPECT_EQ(cdouble(REAL(cdouble(1.5, -2)), IMAG(cfloat(1.5, -2))), cdouble(1.5, -2));
  // Multiplying by zero would give NaN here, and == alone would accept -0.0, hence the test of the
  // sign bit.
  EXPECT_TRUE(IMAG(-NAN) == 0 && !std::signbit(IMAG(-NAN)));
  // A helper that negates only when x < 0 would fail this, as -0.0 < 0 is false.
  EXPECT_FALSE(std::signbit(ABS(-0.0)) || std::signbit(ABS(-NAN)));
  EXPECT_TRUE(std::signbit(SQRT(-0.0)) && std::isnan(SQRT(-1.0f)) && SQRT(4.0) == 2);
}

TEST(Version, NeedsNoRuntime) {
  const scoped_contexts stopped(0);
  const char* text;
  ZUPRAVersionString(&text);
  EXPECT_STREQ(text, "Brevant Basic Linear Algebra Subroutines (ZUPRA) Version 0.11.38");

  ZUPRAVersionRecord v;
  ZUPRAVersionInfo(&v);
  EXPECT_STREQ(v.product, "Brevant Basic Linear Algebra Subroutines (ZUPRA)");
  EXPECT_STREQ(v.company, "Brevant Technologies, Inc. (BRV)");
  EXPECT_EQ(words(v.major, v.minor, v.patch, v.build), "0 11 38 1 ");
  EXPECT_STREQ(v.kernel_name, on_a57_kernels() ? "AARCH64 A57" : "none");
  EXPECT_STREQ(v.arch, "armv8a");
  EXPECT_STREQ(v.date, "Feb  5 2015");
}

}  // namespace
}  // namespace zupra::test
