/*
 * Holds the main program of the tests and the helpers that control the runtime and the error
 * output. Main picks the kernel set first, then starts the pool, runs the tests and stops the
 * pool. In between, scoped_contexts swaps the pool for one of another size and later restores the
 * previous size. Such restarts need a moment without calls in flight.
 */
#include "support/harness.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "vorn/internal/services.h"
#include "vorn/runtime.h"
#include "zupra/cpu_features.h"

namespace zupra::test {
namespace {

bool generic_kernels_asked_for = false;

void restart(int contexts) {
  vorn_stop();
  // Without the pool no test means anything, so a failed start ends the run.
  if (contexts > 0 && vorn_start(contexts) != 0) std::abort();
}

// So that a test meets the same data alone as in the whole run.
class reseeder : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { seed_random(12345); }
};

}  // namespace

scoped_contexts::scoped_contexts(int count) : previous_(vorn::internal::num_exec_ctx()) {
  restart(count);
}

scoped_contexts::~scoped_contexts() { restart(previous_); }

bool on_a57_kernels() {
#if defined(__aarch64__)
  return !generic_kernels_asked_for;
#else
  return false;
#endif
}

std::string messages_of(const std::function<void()>& action) {
  // The destructor restores the buffer even if `action` throws.
  struct redirection {
    std::stringbuf text;
    std::streambuf* original = std::cerr.rdbuf(&text);
    ~redirection() { std::cerr.rdbuf(original); }
  } redirected;
  action();
  return redirected.text.str();
}

std::string argument_error(const std::string& routine, int number) {
  return "** ZUPRA Error!  On Entry to " + routine + "  parameter number " +
         std::to_string(number) + " had an illegal value!\n";
}

std::string system_error(const std::string& text) {
  return "** ZUPRA SYSTEM ERROR! " + text + "\n";
}

const std::string allocation_error = system_error("Aligned memory allocation failed!");

}  // namespace zupra::test

int main(int argc, char** argv) {
  using namespace zupra::test;
  testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has removed its own flags by now, so this one can be first.
  generic_kernels_asked_for = argc > 1 && std::strcmp(argv[1], "--generic-kernels") == 0;
  if (generic_kernels_asked_for && android_setCpu(1, 0) != 1) return EXIT_FAILURE;

  testing::UnitTest::GetInstance()->listeners().Append(new reseeder);
  restart(default_contexts);
  const int status = RUN_ALL_TESTS();
  vorn_stop();
  return status;
}
