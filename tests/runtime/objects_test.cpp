// Tasks, groups and exceptions, one at a time and without workers.

#include <string>
#include <vector>

#include "support/harness.h"
#include "support/probe.h"

namespace zupra::test {
namespace {

using namespace vorn::internal;
using probe_task = threading::task_type<probe_object<>>;

// Notes every event as "number" or "number:count".
class event_log {
 public:
  // The library's table keeps pointers into lists_, and the hooks capture this, so a log must stay
  // where it was built and only one can be in use at a time.
  event_log() {
    for (int e = 0; e < log::event_count; ++e) {
      lists_[e] = {{0, [this, e](const log::event_record* record, log::event_context*) {
                      // The count is read for these three events only; the others are noted by
                      // number alone.
                      const bool counts = e == 7 || e == 8 || e == 25;
                      text_ += std::to_string(e) +
                               (counts ? ":" + std::to_string(record->count) : "") + " ";
                    }}};
      log::user_handlers::s_handlers[e] = &lists_[e];
    }
  }
  // Without this the table would point at destroyed lists.
  ~event_log() { std::fill_n(log::user_handlers::s_handlers, log::event_count, nullptr); }

  // Empties the text, so each check sees only the events since the last one.
  std::string take() { return std::exchange(text_, ""); }

 private:
  log::hook_list lists_[log::event_count];
  std::string text_;
};

// The restart leaves no worker in the middle of releasing an earlier test's group.
class Objects : public testing::Test {
 protected:
  // The low part of state is the number of references the task starts with, so a test that passes
  // 2 has to call unref twice. Each run of the body goes through record and raises runs.
  probe_task* make_task(std::uint64_t state, group* owner = nullptr, std::uint32_t attributes = 0) {
    return new (task_allocator::allocate(sizeof(probe_task)))
        probe_task(state, owner, attributes, {0, 1, &record, 0, 1});
  }

  scoped_contexts restarted{1};
  int runs = 0;
  probe_object<> record{[this](range, range, threading::scratch&) { ++runs; }};
};

TEST_F(Objects, AGroupHoldsItselfWhileTasksArePendingAndThenFinishesItsWaitingTask) {
  event_log events;
  group* const g = create_leaf_group();
  {
    const group_ptr handle(g);
    g->inc_task_counter();
    g->inc_task_counter();
    // The counts are references to the group, not pending tasks: the second is the one it holds on
    // itself from the first pending task on, and the second increment adds none.
    EXPECT_EQ(events.take(), "5 7:1 7:2 ");
    g->waiting_task = make_task(1);
  }
  // The handle is gone by now, logged as 8:1, and only the group's own reference keeps g valid.
  // This first decrement logs nothing.
  g->dec_task_counter();
  EXPECT_EQ(events.take(), "17 8:1 ");
  EXPECT_EQ(runs, 0);
  // The last decrement runs the waiting task and releases it, 25:0 18, before the group drops its
  // own reference, 8:0, and goes. g must not be used after this.
  g->dec_task_counter();
  EXPECT_EQ(events.take(), "28 25:0 18 8:0 6 ");
  EXPECT_EQ(runs, 1);
}

TEST_F(Objects, ATaskDropsWhatItOwnsWithItsLastReference) {
  int freed = 0;
  const auto count = [](void* counter) { ++*static_cast<int*>(counter); };
  const group_ptr joined(create_leaf_group());
  // This extra reference is for the membership below, which gives it back when the task is
  // destroyed.
  joined->pointer->ref();
  task* const t = make_task(2 | task::launched_bit);
  // Only the first entry has both a pointer and a function, so freed ends at 1; the other two must
  // be skipped.
  t->storage.reset(
      new std::vector<task_storage_entry>{{&freed, count}, {nullptr, count}, {&freed, nullptr}});
  t->membership.reset(new task_membership{make_task(1 | task::canceled_bit), {joined->pointer}});

  event_log events;
  t->unref();
  EXPECT_EQ(events.take(), "25:1 ");
  t->unref();
  // The task itself goes first, then the membership's reference to the group, then the canceled
  // task, whose only reference the membership held.
  EXPECT_EQ(events.take(), "25:0 18 8:1 25:0 18 ");
  EXPECT_EQ(freed, 1);

  (new probe_task(1 | task::launched_bit, nullptr, 0x80, {}))->unref();  // by delete
  EXPECT_EQ(events.take(), "17 25:0 18 ");
}

TEST_F(Objects, AnOrphanIsCountedOutWithoutRunning) {
  const group_ptr handle(create_leaf_group());
  handle->pointer->inc_task_counter();
  // The state lacks launched_bit, so dropping the last reference has to take the task out of the
  // group's pending count, or a wait on the group would never end.
  make_task(1, handle->pointer)->unref();
  EXPECT_EQ(handle->pointer->pending_tasks, 0u);
  EXPECT_EQ(runs, 0);
}

TEST_F(Objects, HooksShareOneClearedContextInListOrder) {
  std::string seen;
  const auto hook = [&](char name) {
    return [&seen, name](const log::event_record*, log::event_context* context) {
      // Hook b sees the 1 that hook a left in the slot, and the next group starts at 0 again,
      // hence a0b1 twice.
      seen += name + std::to_string((*context)[2]++);
    };
  };
  const log::hook_list hooks{{0, hook('a')}, {0, hook('b')}};
  log::user_handlers::s_handlers[log::group_created] = &hooks;
  for (int i = 0; i < 2; ++i) group_ptr{create_leaf_group()};
  // The table must let go of hooks before that local list is destroyed.
  log::user_handlers::s_handlers[log::group_created] = nullptr;
  EXPECT_EQ(seen, "a0b1a0b1");
}

TEST_F(Objects, IdsAreTheLowestFreeAndTheFirst32HaveSlots) {
  // The end of a round releases all 150 groups, so the second round must get the same ids again
  // from 0.
  for (int round = 0; round < 2; ++round) {
    std::vector<std::unique_ptr<group_ptr>> alive;
    for (std::size_t id = 0; id < 150; ++id) {
      group* const g = create_leaf_group();
      alive.push_back(std::make_unique<group_ptr>(g));
      ASSERT_EQ(g->state, id | group::leaf_bit);
      if (id < 32) {
        // The slots are 96 bytes apart, so id 31 lies at byte 2976.
        EXPECT_EQ(static_cast<void*>(g), &group_factory::s_allocator[0][0] + 96 * id);
      }
    }
  }
}

TEST_F(Objects, CancellationIsInheritedFromEnclosingTasksAndGroups) {
  // A group counts as canceled through its own state, its owner task's or that of the owner's
  // group. In the last row attribute 0x10 on the owner cuts off both outer sources, while in the
  // second row it does not hide the group's own bit.
  const struct {
    std::uint64_t inner, owner;
    std::uint32_t attributes;
    std::uint64_t outer;
    bool canceled;
  } cases[] = {
      {0, 0, 0, 0, false},      {bit(63), 0, 0x10, 0, true}, {0, bit(63), 0, 0, true},
      {0, bit(59), 0, 0, true}, {0, 0, 0, bit(63), true},    {0, bit(63), 0x10, bit(63), false},
  };
  for (const auto& c : cases) {
    const group_ptr outer(create_leaf_group()), inner(create_leaf_group());
    // The launched bit matters at the unref below: an unlaunched task would count itself out of
    // outer, where it was never counted in.
    task* const owner = make_task(1 | task::launched_bit | c.owner, outer->pointer, c.attributes);
    outer->pointer->state |= c.outer;
    inner->pointer->state |= c.inner;
    inner->pointer->owner_task = owner;
    EXPECT_EQ(inner->pointer->is_canceled(), c.canceled) << &c - cases;
    // The query must not leave the owner locked.
    EXPECT_FALSE(owner->state & task::lock_bit);
    owner->unref();
  }
}

TEST_F(Objects, ATaskDescribesItsBody) {
  const probe_task t(1, nullptr, 0, {});
  EXPECT_EQ(t.describe(), "void() zupra::threading::task_object<zupra::test::probe_object<void> >");
  EXPECT_EQ(*t.body_type(), typeid(threading::task_object<probe_object<>>));
  const std::uint64_t plain = 2, tagged = 3;
  // 2 comes back as it is, while 3, which has the low bit set, gives 0.
  EXPECT_EQ(t.walk_tagged_chain(&plain), 2u);
  EXPECT_EQ(t.walk_tagged_chain(&tagged), 0u);
}

TEST_F(Objects, ACancellationNoticeEndsTheProcess) {
  probe_task t(1, nullptr, 0, {});
  const scoped_contexts stopped(0);  // fork only a process of one thread
  const std::string place = "t[0-9a-f]+ [^ ]*vorn/internal/task/cputaskinternal.h:501 ";
  // The assignment happens in the child process, so the parent's counter stays as it was; 0x2a is
  // the 2a in the first line of the message.
  EXPECT_EXIT((vorn_log_counter = 0x2a, t.do_cancel_notify()), testing::ExitedWithCode(1),
              "^\033\\[31mFATAL       2a " + place +
                  "do_cancel_notify\\(\\) Body has no cancel_notify\\(\\) method\\.\n" +  //
                  place + "\\*{10}\n" +                                                   //
                  place + "- Terminating with exit\\(1\\)\n" +                            //
                  place + "\\*{10}\033\\[0m\n");
}

// Checks that what() is exactly "file: line function(): message" built from the separate parts,
// and that type() gives the same name whichever class was thrown. An exception of a different
// class is not caught here and fails the test.
template <class Exception>
void expect_exception(const std::function<void()>& action, const std::string& what) {
  try {
    action();
    ADD_FAILURE() << "no exception: " << what;
  } catch (const Exception& e) {
    EXPECT_EQ(e.what(), what);
    EXPECT_EQ(
        e.file() + (": " + std::to_string(e.line())) + " " + e.function() + "(): " + e.message(),
        what);
    EXPECT_STREQ(e.type(), "vorn::error_exception");
  }
}

TEST(Exceptions, NameTheirPlaceAndCause) {
  expect_exception<vorn::api_exception>([] { group_ptr(nullptr)->pointer->wait(); },
                                        "vorn/groupptr: 103 operator->(): null group pointer.");

  // Stops the runtime for the rest of the test, which makes the task's constructor throw.
  const scoped_contexts stopped(0);
  expect_exception<vorn::api_exception>(
      [] { run_tasks(1, nothing); },
      "vorn/internal/task/task: 730 task(): Cannot create task unless VORN runtime is initialized");

  // Refuses each storage key, so that the constructor below fails.
  const watch keys(resource::storage_key, always);
  expect_exception<vorn::tls_exception>(
      [] { decltype(threading::scratch_storage) storage(nullptr); },
      "vorn/scopedstorage: 141 init_key(): Unable to allocate storage key.");
}

}  // namespace
}  // namespace zupra::test
