// The workers: starting, stopping, sharing out, nesting and sleeping.

#include <sched.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>
#include <vector>

#include "support/harness.h"
#include "support/probe.h"
#include "vorn/runtime.h"

namespace zupra::test {
namespace {

using namespace std::chrono_literals;
using threading::scratch;
using vorn::internal::num_exec_ctx;

// Whether `condition` comes true, however slow the machine.
bool eventually(const std::function<bool()>& condition) {
  // Polls until a minute has passed, then gives false, so a stall turns into a failed expectation
  // instead of a hung run.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(100us);
  }
  return true;
}

// Each entry of that directory is one thread of this process, and the default-made iterator marks
// the end.
long thread_count() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

// Returns only if `count` tasks are running at the same time.
void meet(int count) {
  // The waiting tasks never call the runtime, so a thread held in one cannot take another: all
  // must sit on different threads. With too few workers the wait runs out and the expectation
  // fails.
  std::atomic<int> arrived{0};
  run_tasks(count, [&](long, scratch&) {
    ++arrived;
    EXPECT_TRUE(eventually([&] { return arrived == count; }));
  });
}

TEST(Pool, StartsStopsAndStartsAgain) {
  const scoped_contexts stopped(0);
  vorn_stop();
  EXPECT_EQ(vorn_start(2), 0);
  // Starting a running pool succeeds but changes nothing, so the count stays at 2, not 5.
  EXPECT_EQ(vorn_start(5), 0);
  EXPECT_EQ(num_exec_ctx(), 2);
  vorn_stop();
  EXPECT_THROW(run_tasks(1, nothing), vorn::api_exception);

  // A count that is not positive means the processors allowed, not those present.
  cpu_set_t all, one;
  sched_getaffinity(0, sizeof all, &all);
  // Only the start runs under the narrowed mask. The caller may then use one processor, so -1 must
  // give one context, however many the machine has.
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof one, &one);
  EXPECT_EQ(vorn_start(-1), 0);
  sched_setaffinity(0, sizeof all, &all);
  EXPECT_EQ(num_exec_ctx(), 1);
  run_tasks(3, nothing);
}

TEST(Pool, AStartWithoutThreadsLeavesNothingBehind) {
  const scoped_contexts stopped(0);
  const long threads_before = thread_count();
  {
    // `made` counts the earlier requests, so two threads are made and the third is refused with
    // EAGAIN. The start has to take those two down again.
    const watch threads(resource::thread, [](long made) { return made == 2; });
    EXPECT_EQ(vorn_start(4), EAGAIN);
  }
  // A thread's entry under /proc can outlast its end for a moment, hence the polling instead of
  // one comparison.
  EXPECT_TRUE(eventually([&] { return thread_count() <= threads_before; }));
  EXPECT_THROW(run_tasks(1, nothing), vorn::api_exception);
  EXPECT_EQ(vorn_start(4), 0);
  meet(4);
}

// The pauses catch the workers spinning, dozing off and asleep.
TEST(Pool, AllWorkersJoinInWhenTasksAreLeftWaiting) {
  for (const int contexts : {2, 5}) {
    const scoped_contexts restarted(contexts);
    for (auto pause = 0us; pause < 600us; pause += 15us) {
      std::this_thread::sleep_for(pause);
      meet(contexts);
      // Here a worker makes the meeting from inside a task. With 2 contexts, one is already taken
      // by this outer task, so the two tasks can only meet if the waiting worker runs one of them
      // itself.
      run_tasks(1, [&](long, scratch&) {
        std::this_thread::sleep_for(pause);
        meet(contexts);
      });
    }
  }
}

// Each outer task keeps a mark in its scratch, which any other outer task would overwrite.
TEST(Pool, AWaitingWorkerRunsOnlyItsOwnGroupAndTheCallerRunsNothing) {
  // Three times as many workers as processors, so that some lose their processor in the middle of
  // the work.
  const int crowd = 3 * std::thread::hardware_concurrency();
  for (const int contexts : {1, 2, crowd}) {
    const scoped_contexts restarted(contexts);
    const auto caller = std::this_thread::get_id();
    std::atomic<long> leaves{0};
    run_tasks(40, [&](long outer, scratch& area) {
      *area.at<long>(0) = outer;
      run_tasks(3, [&](long middle, scratch&) {
        run_tasks(4, [&](long, scratch&) {
          EXPECT_NE(std::this_thread::get_id(), caller);
          // Only one middle task in three is slow, so groups end unevenly and workers wait while
          // other outer tasks are still to be had.
          if (middle == 1) std::this_thread::sleep_for(20us);
          ++leaves;
        });
      });
      // Had the waiting worker started another outer task on this thread, the mark would now be
      // that task's number.
      EXPECT_EQ(*area.at<long>(0), outer);
    });
    EXPECT_EQ(leaves, 40 * 3 * 4);
  }
}

TEST(Pool, ServesMoreCallersThanThereAreGroupSlots) {
  constexpr int callers = 40;
  std::atomic<int> launched{0};
  std::vector<std::thread> threads;
  for (int c = 0; c < callers; ++c) {
    threads.emplace_back([&] {
      // Each group stays open until all 40 have been launched, so they exist at the same time and
      // none can wait for another's place.
      threading::run_group([&](const threading::group_ptr&) {
        ++launched;
        EXPECT_TRUE(eventually([&] { return launched == callers; }));
        for (int round = 0; round < 50; ++round) {
          long results[5] = {};
          // The sum shows a task that ran twice: in round 3, task 2 must leave 5, and a second run
          // would make it 10.
          run_tasks(5, [&](long t, scratch&) { results[t] += t + round; });
          for (long t = 0; t < 5; ++t) EXPECT_EQ(results[t], t + round);
        }
      });
    });
  }
  for (std::thread& t : threads) t.join();
}

TEST(Pool, ACallThatMeetsAStopCompletesOrThrowsAndLeavesNoTask) {
  const scoped_contexts stopped(0);
  std::atomic<bool> finished{false};
  std::atomic<long> completed{0};
  const auto keep_calling = [&] {
    while (!finished) {
      std::atomic<int> running{0}, done{0};
      try {
        run_tasks(4, [&](long, scratch&) {
          ++running;
          // A shared_ptr runs its deleter even for a null pointer, so the count also drops when
          // the nested call throws.
          const std::shared_ptr<void> leave(nullptr, [&](void*) { --running; });
          run_tasks(2, [&](long, scratch&) { ++done; });
        });
        EXPECT_EQ(done, 8);
        ++completed;
      } catch (const vorn::api_exception&) {
      }
      // Holds after a completed call and after a throw alike. The counters are locals captured by
      // reference, so a task that outlived its call would write to a dead frame.
      EXPECT_EQ(running, 0);
    }
  };
  std::thread first(keep_calling), second(keep_calling);
  for (int round = 0; round < 100; ++round) {
    // Waiting for one more completed call makes sure that the pool was in use before it is
    // stopped, so the stop can meet calls in progress.
    const long before = completed;
    EXPECT_EQ(vorn_start(1 + round % 4), 0);
    EXPECT_TRUE(eventually([&] { return completed > before; }));
    vorn_stop();
  }
  finished = true;
  first.join();
  second.join();
}

TEST(Pool, ATaskMadeBeforeAStopAndSentAfterItIsRefused) {
  using namespace vorn::internal;
  const scoped_contexts restarted(2);
  const log::hook_list stop{
      {0, [](const log::event_record*, log::event_context*) { vorn_stop(); }}};
  // The hook fires on the creation of the task, so the stop falls between making it and sending
  // it.
  log::user_handlers::s_handlers[log::task_created] = &stop;
  EXPECT_THROW(run_tasks(1, [](long, scratch&) { ADD_FAILURE(); }), vorn::api_exception);
  // The list is local to this test, so the pointer to it must not stay behind.
  log::user_handlers::s_handlers[log::task_created] = nullptr;
}

TEST(Pool, IdleWorkersSleep) {
  const scoped_contexts restarted(8);
  meet(8);
  std::this_thread::sleep_for(50ms);
  // std::clock adds up the processor time of all threads. Eight spinning workers could use up to 8
  // s in this second; the limit is 10 ms.
  const std::clock_t before = std::clock();
  std::this_thread::sleep_for(1s);
  EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 100);
}

}  // namespace
}  // namespace zupra::test
