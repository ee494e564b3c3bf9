// The worker pool.
//
// Application threads send their tasks to one shared queue. A worker sends nested tasks to a queue
// of its own, and runs them itself while it waits for them.
//
// Moving a task to another core costs more than a small task does, so idle workers do not compete.
// The one that last served the shared queue, the doorman, answers at once when a sender starts to
// wait and rings the bell. One, the lookout, glances at all queues every few microseconds, and
// calls the others only when tasks have been left waiting. The rest listen for that call without
// touching any queue. All fall asleep soon after the last work.
//
// No task is stranded: whenever one waits while a worker sleeps, there is a lookout or one has been
// woken. Senders, sleepers and departing lookouts each publish their own change before they read
// the others', so the last of them always sees the need.

#include "pool.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "spin.h"
#include "task_queue.h"
#include "vorn/runtime.h"

namespace vorn::internal {

std::atomic<bool> vorn_started{false};
std::atomic<bool> vorn_stopped{false};
std::atomic<std::int32_t> s_num_exec_ctx{0};

namespace {

// Tasks are overdue when they have waited from one of the lookout's glances to the next. Workers'
// queues get only some of the glances, since their owners are already at work on them.
constexpr microseconds glance_interval{4};
constexpr int glances_per_round = 3;

// Runs `first`, and then the tasks that next() finds of the same group. Each is gone before the
// group hears of it: by then its code may be unloaded.
template <class Next>
void run(task* first, Next next) {
  group* const owner = first->group;
  std::uint64_t count = 0;
  for (task* work = first; work; work = next(), ++count) {
    try {
      work->execute();
    } catch (...) {
      owner->fail(std::current_exception());
    }
    work->unref();
  }
  owner->count_out(count);
}

task* pop_of_group(task_queue& queue, const group* owner) {
  return queue.pop([owner](const task* t) { return t->group == owner; });
}

struct worker {
  task_queue queue;
  // The lookout's notes on `queue`: its phase at the last glance, and when it was last overdue.
  alignas(64) std::uint64_t seen_phase = 0;
  std::atomic<std::uint64_t> overdue_phase{0};
  std::thread thread;
};

// Of the calling thread: a worker's own queue, or an application thread's count of tasks sent.
thread_local struct {
  task_queue* queue;
  std::uint64_t sent;
} own;

class worker_pool {
 public:
  int start(int count) {
    const std::lock_guard lock(control_);
    if (!workers_.empty()) return 0;
    try {
      workers_ = std::vector<worker>(count);
      stopping_ = false;
      for (worker& w : workers_) w.thread = std::thread([this, &w] { work(w); });
    } catch (const std::system_error& error) {
      end_workers();
      return error.code().value();
    } catch (const std::bad_alloc&) {
      end_workers();
      return ENOMEM;
    }
    shared_.set_open(true);
    s_num_exec_ctx = count;
    vorn_started = true;
    vorn_stopped = false;
    return 0;
  }

  void stop() {
    const std::lock_guard lock(control_);
    if (workers_.empty()) return;
    vorn_stopped = true;
    s_num_exec_ctx = 0;
    end_workers();
  }

  bool send(task* work) {
    task_queue* const queue = own.queue;
    if (!queue) work->rank = own.sent++;
    if (!(queue ? *queue : shared_).push(work)) return false;
    if (needs_lookout()) wake_one();
    return true;
  }

  bool is_short_of_workers() const { return task_queue::has_tasks(shared_.phase()); }

  void ring() { bell_.fetch_add(1, std::memory_order_relaxed); }

 private:
  void end_workers() {
    shared_.set_open(false);
    stopping_ = true;
    call_all();
    for (worker& w : workers_)
      if (w.thread.joinable()) w.thread.join();
    workers_.clear();
  }

  void work(worker& self) {
    own.queue = &self.queue;
    for (;;) {
      // Read first: a call or a stop that comes after the search below must not be missed.
      const std::uint64_t calls = calls_, bell = bell_;
      const bool stopping = stopping_;
      if (serve_callers(self) || help_workers()) continue;
      if (stopping) return;
      if (!spin_for_work(self, calls, bell)) sleep(calls);
    }
  }

  // Worker t prefers slice t, whose data may still be in its cache from the call before.
  bool serve_callers(worker& self) {
    if (!task_queue::has_tasks(shared_.phase())) return false;
    shared_.prefetch();
    const std::uint64_t index = &self - workers_.data();
    task* first = shared_.pop([index](const task* t) { return t->rank == index; });
    if (!first && !(first = shared_.pop())) return false;
    run_from(shared_, first);
    if (doorman_.load(std::memory_order_relaxed) != &self)
      doorman_.store(&self, std::memory_order_relaxed);
    return true;
  }

  bool help_workers() {
    for (worker& w : workers_) {
      if (w.queue.phase() != w.overdue_phase) continue;
      if (task* first = w.queue.pop()) return run_from(w.queue, first), true;
    }
    return false;
  }

  void run_from(task_queue& queue, task* first) {
    if (needs_lookout() && any_tasks()) wake_one();
    run(first, [&queue, owner = first->group] { return pop_of_group(queue, owner); });
  }

  bool any_tasks() const {
    return task_queue::has_tasks(shared_.phase()) ||
           std::any_of(workers_.begin(), workers_.end(),
                       [](const worker& w) { return task_queue::has_tasks(w.queue.phase()); });
  }

  // True when there may be something to do, false when it is time to sleep.
  bool spin_for_work(const worker& self, std::uint64_t calls, std::uint64_t bell) {
    bool wanted = false;
    clock::time_point next_look{};
    long glances = 0;  // as the lookout
    for (spinner pace; !wanted && pace.spin();) {
      wanted = calls_ != calls || (doorman_ == &self && bell_ != bell);
      if (wanted || pace.now() < next_look) continue;

      if (glances == 0 && (has_lookout_ || has_lookout_.exchange(true))) continue;
      const sighting seen = look(glances++);
      if (seen.overdue) call_all();
      // Staying awake while others launch spares them a system call for each launch.
      if (seen.activity) pace.restart();
      next_look = pace.now() + glance_interval;
    }
    if (glances > 0) has_lookout_ = false;
    return wanted;
  }

  struct sighting {
    bool activity = false;
    bool overdue = false;
  };

  // Compares the queues with the lookout's last notes on them. A new lookout cannot tell how old
  // those are, so it first takes its own.
  sighting look(long glances_before) {
    sighting seen;
    const auto is_overdue = [&](const task_queue& queue, std::uint64_t& note) {
      const std::uint64_t before = std::exchange(note, queue.phase());
      const bool overdue = glances_before > 0 && note == before && task_queue::has_tasks(note);
      seen = {seen.activity || note != before, seen.overdue || overdue};
      return overdue;
    };
    is_overdue(shared_, seen_shared_phase_);
    if (glances_before % glances_per_round != 0) return seen;
    for (worker& w : workers_)
      if (is_overdue(w.queue, w.seen_phase)) w.overdue_phase = w.seen_phase;
    return seen;
  }

  void sleep(std::uint64_t calls) {
    std::unique_lock lock(sleep_mutex_);
    ++sleepers_;
    if (calls_ != calls || (!has_lookout_ && any_tasks())) {
      --sleepers_;
      return;
    }
    woken_.wait(lock, [this] { return wake_ups_ > 0; });
    --wake_ups_;
  }

  bool needs_lookout() const { return !has_lookout_ && sleepers_ > 0; }

  // Takes up to `most` workers off the count of sleepers; the caller notifies them.
  int grant_wake_ups(int most) {
    const std::lock_guard lock(sleep_mutex_);
    const int granted = std::min<int>(most, sleepers_);
    sleepers_ -= granted;
    wake_ups_ += granted;
    return granted;
  }

  void wake_one() {
    if (grant_wake_ups(1) > 0) woken_.notify_one();
  }

  void call_all() {
    ++calls_;
    if (sleepers_ > 0 && grant_wake_ups(static_cast<int>(workers_.size())) > 0) woken_.notify_all();
  }

  task_queue shared_;
  alignas(64) std::atomic<std::uint64_t> bell_{0};
  alignas(64) std::uint64_t seen_shared_phase_ = 0;

  alignas(64) std::atomic<std::uint64_t> calls_{0};
  std::atomic<const worker*> doorman_{nullptr};
  std::atomic<bool> has_lookout_{false};
  std::atomic<bool> stopping_{false};
  std::atomic<int> sleepers_{0};
  std::vector<worker> workers_;

  alignas(64) std::mutex sleep_mutex_;
  std::condition_variable woken_;
  int wake_ups_ = 0;
  std::mutex control_;  // one start or stop at a time
};

// Never destroyed: the process may exit while the workers are running.
worker_pool& pool() {
  alignas(worker_pool) static std::byte memory[sizeof(worker_pool)];
  static worker_pool* const instance = new (memory) worker_pool;
  return *instance;
}

int usable_processors() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return CPU_COUNT(&allowed);
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

bool send_to_runtime(task* work, scheduler* /*where*/) {
  const std::uint64_t state = work->state.load(std::memory_order_relaxed);
  const auto orphan = [state](task* t) {
    t->state = state;
    t->unref();
  };
  std::unique_ptr<task, decltype(orphan)> unsent(work, orphan);
  work->state.store(state | task::launched_bit, std::memory_order_relaxed);
  return pool().send(work) && unsent.release();
}

bool is_short_of_workers() { return pool().is_short_of_workers(); }

void begin_wait(group& awaited) {
  if (task_queue* const queue = own.queue) {
    const auto next = [&] { return pop_of_group(*queue, &awaited); };
    if (task* first = next()) run(first, next);
  } else {
    own.sent = 0;
    pool().ring();
  }
}

}  // namespace vorn::internal

int vorn_start(int contexts) {
  using namespace vorn::internal;
  return pool().start(contexts > 0 ? contexts : usable_processors());
}

void vorn_stop(void) { vorn::internal::pool().stop(); }
