// What the routines ask of the runtime, what they do when it refuses, and calls side by side.

#include <atomic>
#include <thread>

#include "problem.h"
#include "vorn/exceptions.h"

namespace zupra::test {
namespace {

// Checks what the calls request from the runtime and how they behave when it refuses. Trials
// supply operands and expected results, while scoped_contexts and watch objects set the conditions
// for their own scope, so a trial has to run inside it. The last test runs triangular calls on
// four threads beside a matrix multiply.
TEST(Resources, TasksAndBuffersFollowTheThresholds) {
  const scoped_contexts two(2);
  // The rows lie on both sides of 8: with n and k both 8, nothing is requested. For a band solve
  // either size can cross the limit, as n = 8 with k = 9 and n = 50 with k = 8 each expect one
  // task.
  const struct {
    problem p;
    long tasks, buffers;
  } cases[] = {
      {{job::solve, form::full, 'U', 'T', 'N', 8, 8, 2}, 0, 0},
      {{job::solve, form::packed, 'U', 'T', 'N', 8, 8, 2}, 0, 0},
      {{job::solve, form::band, 'U', 'T', 'N', 8, 8, 2}, 0, 0},
      {{job::solve, form::full, 'U', 'T', 'N', 9, 9, 1}, 1, 0},
      {{job::solve, form::packed, 'L', 'T', 'N', 9, 9, 2}, 5, 0},  // and two copies
      {{job::solve, form::full, 'L', 'T', 'N', 11, 11, 1}, 5, 2},  // and two long steps
      {{job::solve, form::band, 'U', 'T', 'N', 8, 9, 2}, 1, 0},
      {{job::solve, form::band, 'L', 'N', 'N', 50, 8, 1}, 1, 0},
      {{job::multiply, form::full, 'U', 'N', 'N', 8, 8, 2}, 0, 0},
      {{job::multiply, form::packed, 'U', 'N', 'N', 8, 8, 2}, 0, 0},
      {{job::multiply, form::band, 'U', 'N', 'N', 8, 8, 2}, 0, 0},
      {{job::multiply, form::full, 'U', 'N', 'N', 9, 9, 1}, 4, 1},    // a copy, then the shares
      {{job::multiply, form::full, 'U', 'N', 'N', 32, 32, 1}, 6, 1},  // and one rectangle
      {{job::multiply, form::packed, 'L', 'T', 'N', 9, 9, 1}, 4, 1},
      {{job::multiply, form::band, 'U', 'N', 'N', 9, 0, 1}, 4, 1},
      {{job::multiply, form::band, 'U', 'N', 'N', 3, 9, 1}, 1, 1},
  };
  for (const auto& c : cases) {
    const trial<double> attempt(c.p);
    // Made after the trial, so that only requests during run() are counted.
    const watch tasks(resource::task), buffers(resource::buffer);
    attempt.run();
    EXPECT_EQ(tasks.requests(), c.tasks) << c.p.name();
    EXPECT_EQ(buffers.requests(), c.buffers) << c.p.name();
  }
}

TEST(Resources, WorkWithoutATaskIsStillDone) {
  for (const long period : {1, 2, 3}) {
    for_each_problem('N', 30, 12, -2, [&](const problem& p) {
      // Period 1 matches every value, 2 matches 0, 2, 4 and 3 matches 0, 3, 6, so the longer
      // periods mix refusals with grants.
      const watch tasks(resource::task, [=](long before) { return before % period == 0; });
      EXPECT_TRUE(trial<cfloat>(p).succeeds());
    });
  }
}

TEST(Resources, WithoutBuffersASolveGoesOnAndAProductLeavesXAlone) {
  for_each_problem('N', 10, 9, 2, [](const problem& p) {
    const trial<double> attempt(p);
    const watch buffers(resource::buffer, always);
    const std::string messages = messages_of([&] {
      EXPECT_TRUE(p.what == job::solve ? attempt.succeeds()
                                       : (attempt.run(), attempt.X.unchanged()));
    });
    // A transposed solve also has to finish correctly, yet it is expected to report the failed
    // allocation.
    const bool needs_none = p.what == job::solve && p.trans == 'N';
    EXPECT_EQ(messages, needs_none ? "" : allocation_error);
  });
}

// The address sanitizer sees whether the copy of x is released.
TEST(Resources, AStoppedRuntimeThrowsAndLeavesXAlone) {
  const scoped_contexts stopped(0);
  // n = 9 is just past the size at which the table above expects no tasks, so each call needs the
  // runtime.
  for_each_problem('N', 9, 2, 1, [](const problem& p) {
    const trial<float> attempt(p);
    EXPECT_THROW(attempt.run(), vorn::api_exception);
    EXPECT_TRUE(attempt.X.unchanged());
  });
}

// Gathered vectors wait in the scratch for nested groups, while matrix multiplies, which pack their
// operands into the same place, are queued for the same workers.
TEST(Concurrency, GatheredVectorsSurviveOtherCalls) {
  const auto triangular_calls = [](unsigned seed) {
    seed_random(seed);
    for (const long incx : {2, -1, -3})
      for_each_problem('N', 40, 15, incx,
                       [](const problem& p) { EXPECT_TRUE(trial<double>(p).succeeds()); });
  };
  for (const int contexts : {1, 2, 8}) {
    const scoped_contexts running(contexts);
    std::atomic<bool> done{false};
    std::thread multiplier([&] {
      const long m = 70, n = 9, k = 9;
      const matrix a = random<double>(m, k), b = random<double>(k, n), product = a * b;
      const operand<double> A(a), B(b), C(matrix(m, n));
      // The flag is tested last, so at least one multiply runs even if the callers finish first.
      // Beta is 0, so every round must give the same product.
      do {
        call(dgemm, 'N', 'N', m, n, k, 1, A, A.ld(), B, B.ld(), 0, C, C.ld());
        ASSERT_TRUE(C.holds(product));
      } while (!done);
    });
    std::vector<std::thread> callers;
    for (unsigned seed = 1; seed <= 4; ++seed) callers.emplace_back(triangular_calls, seed);
    for (std::thread& caller : callers) caller.join();
    // Apart from a failed check, only this flag ends the multiplier's loop, so set it after the
    // callers are done and before joining.
    done = true;
    multiplier.join();
  }
}

}  // namespace
}  // namespace zupra::test
