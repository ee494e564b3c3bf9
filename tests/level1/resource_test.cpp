// What the routines ask of the runtime, and what they do when it refuses.

#include "cases.h"
#include "support/order.h"
#include "vorn/exceptions.h"

namespace zupra::test {
namespace {

template <class T>
class Resources : public testing::Test {};
TYPED_TEST_SUITE(Resources, all_types, );

// Gives every routine one signature, so that a test can loop over them. `reduces` marks those that
// combine partial results from the slices and need a buffer for them.
template <class T>
struct routine {
  const char* name;
  bool reduces;
  std::function<T(long n, T* x, T* y)> run;  // a reduction's result, or else 0
};

template <class T>
std::vector<routine<T>> all_routines() {
  // Routines without a result use the comma operator to return T(), which is zero. amin searches
  // y, the others with a single vector use x.
  std::vector<routine<T>> list{
      {"axpy", false, [](long n, T* x, T* y) { return call(axpy<T>, n, 2, x, 1, y, 1), T(); }},
      {"axpby", false, [](long n, T* x, T* y) { return call(axpby<T>, n, 2, x, 1, 3, y, 1), T(); }},
      {"copy", false, [](long n, T* x, T* y) { return call(copy<T>, n, x, -1, y, 1), T(); }},
      {"swap", false, [](long n, T* x, T* y) { return call(swap<T>, n, x, 1, y, -1), T(); }},
      {"scal", false, [](long n, T* x, T*) { return call(scal<T>, n, 2, x, 1), T(); }},
      {"rot", false, [](long n, T* x, T* y) { return call(rot<T>, n, x, 1, y, 1, 2, 3), T(); }},
      {"dot", true, [](long n, T* x, T* y) { return dot(false, n, x, 1, y, -1); }},
      {"dotc", true, [](long n, T* x, T* y) { return dot(true, n, x, 1, y, 1); }},
      {"amax", true, [](long n, T* x, T*) { return T(call(amax<T>, n, x, 1)); }},
      {"amin", true, [](long n, T*, T* y) { return T(call(amin<T>, n, y, 1)); }},
      {"asum", true, [](long n, T* x, T*) { return T(call(asum<T>, n, x, 1)); }},
      {"nrm2", true, [](long n, T* x, T*) { return T(call(nrm2<T>, n, x, 1)); }},
  };
  if constexpr (!is_complex<T>) {
    // Static, so that the lambda needs no capture and the array outlives this function.
    static const T param[] = {-1, 2, 3, 4, 5};
    list.push_back({"rotm", false,
                    [](long n, T* x, T* y) { return call(rotm<T>, n, x, 1, y, 1, param), T(); }});
  }
  if constexpr (std::is_same_v<T, float>) {
    list.push_back({"dsdot", true, [](long n, T* x, T* y) { return call(dsdot, n, x, 1, y, 1); }});
    list.push_back(
        {"sdsdot", true, [](long n, T* x, T* y) { return call(sdsdot, n, 0, x, 1, y, 1); }});
  }
  return list;
}

// The result and both vectors after a call on fixed data.
template <class T>
auto outcome(const routine<T>& r, long n) {
  // Seeding before every run gives the same vectors each time, so two outcomes can be compared
  // exactly.
  seed_random(1);
  std::vector<T> x = random_fractions<T>(n), y = random_fractions<T>(n);
  // The call must come before the tuple is built, since it may change x and y.
  const T result = r.run(n, x.data(), y.data());
  return std::tuple(result, x, y);
}

TYPED_TEST(Resources, EmptyVectorsAreNotTouched) {
  using T = TypeParam;
  // The null pointers would crash on any access, and a reduction over nothing must give zero.
  for (const routine<T>& r : all_routines<T>())
    for (const long n : {0, -1, -20}) EXPECT_EQ(r.run(n, nullptr, nullptr), T()) << r.name;
}

TYPED_TEST(Resources, TasksAndBuffersStartAboveEightElements) {
  using T = TypeParam;
  for (const routine<T>& r : all_routines<T>()) {
    for (const long n : {8, 9, 100}) {
      SCOPED_TRACE(words(r.name, n));
      // The expected number of tasks: one for each slice when the length is above eight.
      const long slices = slice_lengths(n, tile<T>().MR, default_contexts).size();
      const watch tasks(resource::task), buffers(resource::buffer);
      outcome(r, n);
      EXPECT_EQ(tasks.requests(), n > 8 ? slices : 0);
      // The condition converts to 1 or 0: a reduction asks for one buffer in all, not one for each
      // slice.
      EXPECT_EQ(buffers.requests(), n > 8 && r.reduces);
    }
  }
}

TYPED_TEST(Resources, ASliceWithoutATaskIsStillComputed) {
  using T = TypeParam;
  for (const routine<T>& r : all_routines<T>()) {
    const auto expected = outcome(r, 50);
    // The predicate says which requests to refuse: here all but the one that has exactly one
    // before it. The refused slices must be computed without a task.
    const watch tasks(resource::task, [](long before) { return before != 1; });
    // Exact equality also shows that the division into slices stays the same, since a reduction
    // would round differently otherwise.
    EXPECT_EQ(outcome(r, 50), expected) << r.name;
  }
}

TYPED_TEST(Resources, AReductionWithoutItsBufferSaysSoAndRunsSerially) {
  using T = TypeParam;
  for (const routine<T>& r : all_routines<T>()) {
    if (!r.reduces) continue;
    SCOPED_TRACE(r.name);
    // The lambda ends the scope of the single context before the buffer is refused, so the run
    // below has the usual contexts again.
    const T in_one_slice = [&] {
      const scoped_contexts one(1);
      return std::get<0>(outcome(r, 50));
    }();
    // The first watch only counts, while the second refuses every buffer.
    const watch tasks(resource::task), buffers(resource::buffer, always);
    EXPECT_EQ(messages_of([&] { EXPECT_EQ(std::get<0>(outcome(r, 50)), in_one_slice); }),
              allocation_error);
    // Without a place for partial results no task may start, and the result must match a run in
    // one slice to the last bit.
    EXPECT_EQ(tasks.requests(), 0);
  }
}

// The address sanitizer sees whether the partial results are released.
TYPED_TEST(Resources, AStoppedRuntimeThrows) {
  using T = TypeParam;
  const scoped_contexts stopped(0);
  // Nine is the shortest length that needs tasks, and so the first at which a runtime without
  // contexts matters.
  for (const routine<T>& r : all_routines<T>())
    EXPECT_THROW(outcome(r, 9), vorn::api_exception) << r.name;
}

}  // namespace
}  // namespace zupra::test
