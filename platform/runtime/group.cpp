// Group ids, the end of a group, and waiting for one.

#include "vorn/internal/group.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "pool.h"
#include "spin.h"

namespace vorn::internal {

concurrent_dense_bitmap group_internal::id_generator::s_bmp;
alignas(64) std::byte group_factory::s_allocator[slot_count][slot_size];

std::size_t concurrent_dense_bitmap::set_first() {
  for (std::uint64_t bits = bits_; ~bits != 0;) {
    const int position = __builtin_ctzll(~bits);
    if (bits_.compare_exchange_weak(bits, bits | bit(position))) return position;
  }
  concurrent_dense_bitmap* more = more_;
  if (!more) {
    auto added = std::make_unique<concurrent_dense_bitmap>();
    if (more_.compare_exchange_strong(more, added.get())) more = added.release();
  }
  return 64 + more->set_first();
}

void concurrent_dense_bitmap::reset(std::size_t position) {
  if (position >= 64) return more_.load()->reset(position - 64);
  bits_ &= ~bit(static_cast<int>(position));
}

void group_release_manager::release(group* g) {
  const std::uint64_t state = g->state;
  if ((state & group::unpooled_bit) || !(state & group::leaf_bit)) return delete g;

  const std::size_t id = state & group::id_mask;
  if (id < group_factory::slot_count)
    g->~group();
  else
    delete g;
  group_internal::id_generator::s_bmp.reset(id);  // last, since the slot goes with the id
}

group::~group() {
  log::signal(log::group_destroyed, this);
  if (is_leaf()) delete attachment;
  exceptions.reset();
  if (waiting_task) waiting_task->unref();
}

leaf::~leaf() = default;

// Groups never meet in this runtime, so one that is not a leaf has no other group to tell.
void group::inc_task_counter_meet(group_internal::lattice_lock_policy) { count_in(); }
void group::dec_task_counter_meet(group_internal::lattice_lock_policy) { count_out(1); }

void group::finish_waiting_task() {
  const auto unref_task = [](task* t) { t->unref(); };
  std::unique_ptr<task, decltype(unref_task)> waiting(nullptr, unref_task);
  {
    const bit_lock lock(state, finish_lock_bit);
    // A task counted in meanwhile has taken a new self reference, and will come here in its turn.
    if (pending_tasks == 0) waiting.reset(std::exchange(waiting_task, nullptr));
  }
  if (!waiting) return;
  const bool canceled = is_canceled();
  log::signal(log::group_wait_ended, waiting.get());
  waiting->finish(canceled, nullptr, true);
}

void group::fail(std::exception_ptr error) noexcept {
  if (runtime_word.exchange(1) != 0) return;
  try {
    exceptions = std::make_unique<std::vector<std::exception_ptr>>(1, error);
  } catch (const std::bad_alloc&) {
    // wait() finds the failure without its exception, and throws this one in its place.
  }
}

namespace {

// If tasks are still without a worker after this long, one may need the waiting thread's core.
constexpr microseconds start_time{30};

// The waiting task of a thread that sleeps until a group is done. It lives on that thread's stack,
// which keeps one of its two references.
class sleeper final : public task {
 public:
  sleeper() : task(2) {}

  void sleep_until_done(internal::group& awaited) {
    {
      const bit_lock lock(awaited.state, internal::group::finish_lock_bit);
      if (awaited.pending_tasks == 0) return;
      awaited.waiting_task = this;
    }
    {
      std::unique_lock lock(mutex_);
      woken_.wait(lock, [this] { return done_; });
    }
    await([this] { return (state & count_mask) == 1; });  // the waker is about to let go
  }

 private:
  void execute() override {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    woken_.notify_one();
  }

  void do_cancel_notify() override {}

  std::mutex mutex_;
  std::condition_variable woken_;
  bool done_ = false;
};

}  // namespace

void group::wait() {
  begin_wait(*this);
  if (pending_tasks != 0) {
    for (spinner pace; pending_tasks != 0;)
      if (!pace.spin() || (pace.elapsed() > start_time && is_short_of_workers()))
        sleeper().sleep_until_done(*this);
  }
  if (runtime_word == 0) return;
  runtime_word = 0;
  if (!exceptions) throw std::bad_alloc();
  // Taken out, or a worker might destroy it with the group, after its code has been unloaded.
  std::rethrow_exception(std::exchange(exceptions->front(), nullptr));
}

}  // namespace vorn::internal
