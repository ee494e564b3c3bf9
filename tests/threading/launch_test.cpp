/*
 * Tests how the launchers cut work into slices and what happens when a launch or a task fails. The
 * Split tests compare the slices with written-out lists and check for_each_slice over many
 * extents. The LaunchFailure tests make chosen requests for memory fail or let tasks throw, while
 * hooks in the runtime's handler table count tasks and groups. Their teardown takes the hooks out
 * and expects the count to be back at zero.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "support/harness.h"
#include "support/probe.h"
#include "threading/split.h"

namespace zupra::test {
namespace {

using namespace std::chrono_literals;
using namespace threading;

// The slices that `launch` hands to its tasks, in order, as "begin1-end1/begin2-end2".
std::string slices_of(const std::function<void(probe_object<>*)>& launch) {
  // Tasks may run on several threads, in any order. The lock guards the map, which sorts by the
  // two beginnings and, as a multimap, keeps a slice that was run twice visible.
  std::mutex mutex;
  std::multimap<std::pair<long, long>, std::string> seen;
  probe_object<> record{[&](range a, range b, scratch&) {
    const std::lock_guard lock(mutex);
    seen.insert({{a.begin, b.begin},
                 vorn::internal::strprintf("%ld-%ld/%ld-%ld", a.begin, a.end, b.begin, b.end)});
  }};
  // The launch must not return before its tasks have ended: the record lives on this stack, and
  // the map is read below without the lock.
  launch(&record);
  std::string text;
  for (const auto& slice : seen) text += (text.empty() ? "" : " ") + slice.second;
  return text;
}

TEST(Split, TwoDimensions) {
  // With 4 contexts and chunks of 8, 100 is 3 rounds of 32 and a rest of 4, which goes to the
  // first slice: 28, 24, 24, 24. Where one dimension has fewer slices, its last one is repeated,
  // as 16-20 is. Chunks below 1 count as 1, empty extents still run one task, and the largest long
  // must not overflow.
  const struct {
    int contexts;
    long m, chunk_m, n, chunk_n;
    const char* slices;
  } cases[] = {
      {1, 100, 8, 50, 4, "0-100/0-50"},
      {4, 100, 8, 1, 1, "0-28/0-1 28-52/0-1 52-76/0-1 76-100/0-1"},
      {5, 100, 8, 1, 1, "0-24/0-1 24-48/0-1 48-68/0-1 68-84/0-1 84-100/0-1"},
      {16, 100, 8, 1, 1,
       "0-8/0-1 8-16/0-1 16-24/0-1 24-32/0-1 32-40/0-1 40-48/0-1 48-56/0-1 56-64/0-1 64-72/0-1 "
       "72-80/0-1 80-88/0-1 88-96/0-1 96-100/0-1"},
      {4, 5, 8, 1, 1, "0-5/0-1"},
      {3, 100, 0, 7, 100, "0-34/0-7 34-67/0-7 67-100/0-7"},
      {4, 100, 8, 50, 4, "0-28/0-14 28-52/14-26 52-76/26-38 76-100/38-50"},
      {4, 20, 8, 50, 4, "0-8/0-14 8-16/14-26 16-20/26-38 16-20/38-50"},
      {4, 0, 8, 0, 0, "0-0/0-0"},
      {4, 9, 8, LONG_MAX, LONG_MAX, "0-8/0-9223372036854775807 8-9/0-9223372036854775807"},
  };
  for (const auto& c : cases) {
    const scoped_contexts restarted(c.contexts);
    EXPECT_EQ(slices_of([&](auto* r) { launch_tasks_2d(c.m, c.chunk_m, c.n, c.chunk_n, r); }),
              c.slices);
  }
}

TEST(Split, Indexed) {
  const struct {
    int contexts;
    long n, chunk;
    int count;
    const char* slices;
  } cases[] = {
      {4, 100, 8, 4, "0-28/0-1 28-52/1-2 52-76/2-3 76-100/3-4"},
      {4, 20, 8, 3, "0-8/0-1 8-16/1-2 16-20/2-3"},
      {8, 65, 8, 8, "0-9/0-1 9-17/1-2 17-25/2-3 25-33/3-4 33-41/4-5 41-49/5-6 49-57/6-7 57-65/7-8"},
      {4, 10, -1, 4, "0-3/0-1 3-6/1-2 6-8/2-3 8-10/3-4"},
      {4, 0, 8, 1, "0-0/0-1"},
  };
  for (const auto& c : cases) {
    const scoped_contexts restarted(c.contexts);
    // The inner check compares the returned number of tasks, the outer one their slices.
    EXPECT_EQ(
        slices_of([&](auto* r) { EXPECT_EQ(launch_tasks_indexed(c.n, c.chunk, r), c.count); }),
        c.slices);
  }
  // No more tasks than the caller has slots for, whatever the runtime has by now.
  EXPECT_EQ(slices_of([](auto* r) { launch_tasks_indexed(100, 8, r, 2); }), "0-52/0-1 52-100/1-2");
}

TEST(Split, CoversAnyExtentExactlyOnce) {
  for (long contexts = 1; contexts <= 9; ++contexts) {
    for (long chunk = 1; chunk <= 9; ++chunk) {
      for (long extent = 1; extent <= 200; ++extent) {
        long reached = 0, count = 0;
        // The second extent is a single chunk of 7, so every slice of the first must come with all
        // of it.
        for_each_slice(extent, chunk, 7, 7, contexts, [&](range slice, range whole) {
          ASSERT_TRUE(slice.begin == reached && !slice.empty() && whole.begin == 0 &&
                      whole.end == 7);
          reached = slice.end;
          ++count;
        });
        ASSERT_EQ(reached, extent);
        // One slice per started chunk, up to one per context: an extent of 20 in chunks of 8 makes
        // 3 slices for 4 contexts.
        ASSERT_EQ(count, std::min(contexts, (extent + chunk - 1) / chunk));
      }
    }
  }
}

// After each test, all the tasks and groups that it made are gone.
class LaunchFailure : public testing::Test {
  using hooks = vorn::internal::log::hook_list;

  // The hook keeps a reference to the count, which must outlive its time in the handler table.
  static hooks adding(std::atomic<long>& count, int step) {
    return {{0, [&count, step](const auto*, auto*) { count += step; }}};
  }

  void install(const hooks* made, const hooks* gone) {
    using namespace vorn::internal::log;
    // The table is changed with the runtime at 0 contexts, so that no worker calls a hook
    // meanwhile.
    const scoped_contexts stopped(0);
    user_handlers::s_handlers[task_created] = user_handlers::s_handlers[group_created] = made;
    user_handlers::s_handlers[task_destroyed] = user_handlers::s_handlers[group_destroyed] = gone;
  }

  void SetUp() override { install(&made_, &gone_); }

  void TearDown() override {
    // The table points at members of this fixture, so it must be cleared before they are
    // destroyed.
    install(nullptr, nullptr);
    EXPECT_EQ(alive_, 0);
    // The state of a new leaf group equals the bare leaf bit only if its id is 0, so a group left
    // over with that id shows up here.
    EXPECT_EQ(group_ptr(vorn::internal::create_leaf_group())->pointer->state,
              vorn::internal::group::leaf_bit)
        << "id 0 is still taken";
  }

  std::atomic<long> alive_{0};
  const hooks made_ = adding(alive_, 1), gone_ = adding(alive_, -1);
};

TEST_F(LaunchFailure, ASliceWithoutTaskMemoryRunsOnTheLaunchingThread) {
  // The predicate gets the number of earlier requests and picks those that fail: the second,
  // fourth and sixth, which belong to tasks 1, 3 and 5.
  const watch tasks(resource::task, [](long before) { return before % 2 == 1; });
  const auto caller = std::this_thread::get_id();
  std::string where = "......";
  run_tasks(6, [&](long t, scratch& area) {
    // Touches the last byte, so the launching thread too must have an area of full size.
    area.bytes[scratch::size - 1] = {};
    where[t] = std::this_thread::get_id() == caller ? 'c' : 'w';
  });
  EXPECT_EQ(where, "wcwcwc");
}

TEST_F(LaunchFailure, AStoppedRuntimeThrows) {
  const scoped_contexts stopped(0);
  probe_object<> record{[](range, range, scratch&) { ADD_FAILURE(); }};
  EXPECT_THROW(launch_tasks_2d(100, 8, 1, 1, &record), vorn::api_exception);
  EXPECT_THROW(launch_tasks_indexed(100, 8, &record), vorn::api_exception);
}

TEST_F(LaunchFailure, ATasksExceptionIsRethrownAfterAllTasksHaveEnded) {
  // Each of the two outer tasks runs six of these: two throw and four count, 8 in all. The sleep
  // makes a rethrow that does not wait show up as a lower count. The exception passes through both
  // levels of run_tasks.
  std::atomic<int> ended{0};
  const auto nested = [&](long t, scratch&) {
    if (t < 2) throw std::range_error("from a task");
    std::this_thread::sleep_for(5ms);
    ++ended;
  };
  EXPECT_THROW(run_tasks(2, [&](long, scratch&) { run_tasks(6, nested); }), std::range_error);
  EXPECT_EQ(ended, 8);
}

TEST_F(LaunchFailure, AFailingLaunchWaitsForTheTasksAlreadySent) {
  // Tasks 0 to 3 are sent off; the fifth request fails, so task 4 runs on the launching thread and
  // throws. Task 5 is then never launched, and the launching thread's exception wins over those of
  // the tasks.
  const watch tasks(resource::task, [](long before) { return before == 4; });
  std::atomic<int> ended{0};
  const auto body = [&](long t, scratch&) {
    if (t == 4) throw std::range_error("from the launching thread");
    std::this_thread::sleep_for(5ms);
    ++ended;
    throw std::domain_error("from a task");
  };
  EXPECT_THROW(run_tasks(6, body), std::range_error);
  EXPECT_EQ(ended, 4);
}

TEST_F(LaunchFailure, AScratchThatCannotBeMadeIsTriedAgain) {
  // A single context means that one worker runs all the tasks and that they share its area.
  const scoped_contexts restarted(1);
  const watch areas(resource::scratch, [](long before) { return before == 0; });
  EXPECT_THROW(run_tasks(1, [](long, scratch&) { ADD_FAILURE(); }), std::bad_alloc);

  // Then it is made once: aligned, clear, and kept from task to task.
  run_tasks(3, [](long t, scratch& area) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&area) % 4096, 0u);
    // Each earlier task has left one byte set, so task t finds t bytes that are not zero.
    EXPECT_EQ(std::count(area.bytes, area.bytes + (1 << 20), std::byte{}), (1 << 20) - t);
    area.bytes[t] = std::byte{1};
  });
  // The request that failed and the one that succeeded; the three tasks made no more.
  EXPECT_EQ(areas.requests(), 2);
}

}  // namespace
}  // namespace zupra::test
