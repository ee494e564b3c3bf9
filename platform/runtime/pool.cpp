// The worker pool.
//
// Application threads send their tasks to one shared queue. A worker sends nested tasks to a queue
// of its own, and runs them itself while it waits for them.
//
// Moving a task to another core costs more than a small task does, so idle workers do not compete.
// One of them, the doorman, takes from the shared queue at once. One, the lookout, glances at all
// queues every few microseconds, and calls the others only when tasks have been left waiting. The
// rest listen for that call without touching any queue. All fall asleep soon after the last work.
//
// No task is stranded: whenever one waits while a worker sleeps, there is a lookout or one has been
// woken. Senders, sleepers and departing lookouts each publish their own change before they read
// the others', so the last of them always sees the need.

#include "pool.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "spin.h"
#include "task_queue.h"
#include "vorn/runtime.h"

namespace vorn::internal {

std::atomic<bool> vorn_started{false};
std::atomic<bool> vorn_stopped{false};
std::atomic<std::int32_t> s_num_exec_ctx{0};

namespace {

constexpr microseconds idle_spin_time{200};
constexpr microseconds patience{4};  // how long tasks wait before more workers are called

// The task is gone before its group hears of it: by then its code may be unloaded.
void run(task* work) {
  group* const owner = work->group;
  try {
    work->execute();
  } catch (...) {
    owner->fail(std::current_exception());
  }
  work->unref();
  owner->dec_task_counter();
}

// A duty that at most one idle worker holds.
class alignas(64) post {
 public:
  bool is_held() const { return held_; }
  bool claim() { return !held_ && !held_.exchange(true); }
  void leave() { held_ = false; }

 private:
  std::atomic<bool> held_{false};
};

struct worker {
  task_queue queue;
  alignas(64) std::uint64_t seen_phase = 0;  // the lookout's note on `queue`
  std::thread thread;
};

thread_local task_queue* own_queue = nullptr;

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

  // False if the runtime has stopped since the task was made.
  bool send(task* work) {
    if (!(own_queue ? *own_queue : shared_).push(work)) return false;
    if (needs_lookout()) wake_one();
    return true;
  }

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
    own_queue = &self.queue;
    for (;;) {
      // Read first: a call or a stop that comes after the search below must not be missed.
      const std::uint64_t calls = calls_;
      const bool stopping = stopping_;
      if (task* next = find_task()) {
        if (needs_lookout() && any_tasks()) wake_one();
        run(next);
      } else if (stopping) {
        return;
      } else if (!spin_for_work(calls)) {
        sleep(calls);
      }
    }
  }

  task* find_task() {
    task* found = shared_.pop();
    for (auto w = workers_.begin(); !found && w != workers_.end(); ++w) found = w->queue.pop();
    return found;
  }

  bool any_tasks() const {
    return task_queue::has_tasks(shared_.phase()) ||
           std::any_of(workers_.begin(), workers_.end(),
                       [](const worker& w) { return task_queue::has_tasks(w.queue.phase()); });
  }

  // True when there may be something to do, false when it is time to sleep.
  bool spin_for_work(std::uint64_t calls) {
    const bool is_doorman = doorman_.claim();
    bool is_lookout = false;
    bool wanted = false;
    clock::time_point next_look{};
    for (spinner pace(idle_spin_time); !wanted && pace.spin();) {
      wanted = calls_ != calls || (is_doorman && task_queue::has_tasks(shared_.phase()));
      if (wanted || pace.now() < next_look) continue;
      if (!is_lookout && !(is_lookout = lookout_.claim())) continue;

      const sighting seen = look();
      // A new lookout cannot tell how old the notes are that it has just compared.
      wanted = seen.left_waiting && next_look != clock::time_point{};
      if (wanted) call_all();
      // Staying awake while others launch spares them a system call for each launch.
      if (seen.activity) pace.restart();
      next_look = pace.now() + patience;
    }
    if (is_doorman) doorman_.leave();
    if (is_lookout) lookout_.leave();
    return wanted;
  }

  struct sighting {
    bool activity = false;
    bool left_waiting = false;
  };

  // Compares every queue with the lookout's last note on it.
  sighting look() {
    sighting seen;
    const auto glance = [&](const task_queue& queue, std::uint64_t& seen_phase) {
      const std::uint64_t phase = queue.phase();
      seen.activity |= phase != seen_phase;
      seen.left_waiting |= phase == seen_phase && task_queue::has_tasks(phase);
      seen_phase = phase;
    };
    glance(shared_, seen_shared_phase_);
    for (worker& w : workers_) glance(w.queue, w.seen_phase);
    return seen;
  }

  void sleep(std::uint64_t calls) {
    std::unique_lock lock(sleep_mutex_);
    ++sleepers_;
    if (calls_ != calls || (!lookout_.is_held() && any_tasks())) {
      --sleepers_;
      return;
    }
    woken_.wait(lock, [this] { return wake_ups_ > 0; });
    --wake_ups_;
  }

  bool needs_lookout() const { return !lookout_.is_held() && sleepers_ > 0; }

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
  post doorman_;
  post lookout_;
  alignas(64) std::uint64_t seen_shared_phase_ = 0;

  alignas(64) std::atomic<std::uint64_t> calls_{0};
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

void send_to_runtime(task* work, scheduler* /*where*/) {
  const std::uint64_t state = work->state.load(std::memory_order_relaxed);
  work->state.store(state | task::launched_bit, std::memory_order_relaxed);
  if (pool().send(work)) return;

  work->state = state;
  work->unref();
  task::throw_not_running();
}

void run_own_tasks(group& awaited) {
  if (task_queue* const queue = own_queue)
    while (task* next = queue->pop(&awaited)) run(next);
}

}  // namespace vorn::internal

int vorn_start(int contexts) {
  using namespace vorn::internal;
  return pool().start(contexts > 0 ? contexts : usable_processors());
}

void vorn_stop(void) { vorn::internal::pool().stop(); }
