// The CPU-feature query, and the choice of the kernel set that follows from it.

#include <unistd.h>

#include <atomic>
#include <thread>

#include "kernels/kernel_object.h"
#include "support/harness.h"
#include "zupra/cpu_features.h"
#include "zupra/version.h"

namespace zupra::test {
namespace {

using kernels::get_kernel;
using kernels::selected_kernel_name;

#if defined(__aarch64__)
constexpr bool aarch64 = true;
#else
constexpr bool aarch64 = false;
#endif

const char* name_of_set(bool a57) { return a57 ? "AARCH64 A57" : "none"; }

// Asking for the version settles the CPU's features as a side effect, so a test that wants to set
// them must do so first.
const char* reported_name() {
  ZUPRAVersionRecord version;
  ZUPRAVersionInfo(&version);
  return version.kernel_name;
}

// Death tests run before all others, so their child processes have settled nothing yet.
class FirstUseDeathTest : public testing::Test {
 protected:
  void SetUp() override {
    // Off the Cortex-A57 set on this platform, the features have been set already, and
    // android_setCpu would refuse a further call.
    if (aarch64 && !on_a57_kernels()) GTEST_SKIP() << "this run has set the CPU's features";
    if (selected_kernel_name) GTEST_SKIP() << "an earlier round has chosen the kernels";
  }

  // Runs the checks in a child process, so that what they settle for good does not reach the other
  // tests. Failed expectations there do not count in the parent. The exit status carries them
  // instead: HasFailure() gives 0 only if all held. _exit leaves out the exit handlers that belong
  // to the parent.
  static void in_child(const std::function<void()>& checks) {
    const scoped_contexts no_threads(0);
    EXPECT_EXIT((checks(), _exit(HasFailure())), testing::ExitedWithCode(0), "");
  }
};

TEST_F(FirstUseDeathTest, SetFeaturesAnswerTheQueriesAndOnlyAdvancedSimdChoosesTheKernels) {
  constexpr uint64_t asimd = ANDROID_CPU_ARM64_FEATURE_ASIMD;
  // The second value has every bit except that of Advanced SIMD, so no other feature may select
  // the Cortex-A57 set.
  for (const uint64_t features : {asimd, ~asimd}) {
    in_child([&] {
      EXPECT_EQ(android_setCpu(4, ~features), 1);
      // Until something has been asked, a second call replaces the first. The query after it
      // settles the values, and the next attempt returns 0 and changes nothing.
      EXPECT_EQ(android_setCpu(5, features), 1);
      EXPECT_EQ(android_getCpuCount(), 5);
      EXPECT_EQ(android_setCpu(6, 0), 0);
      EXPECT_EQ(android_getCpuFeatures(), features);
      EXPECT_STREQ(reported_name(), name_of_set(aarch64 && features == asimd));
      EXPECT_EQ(get_kernel<cdouble>()->NR, aarch64 && features == asimd ? 2 : 4);
    });
  }
}

TEST_F(FirstUseDeathTest, AnyQuestionSettlesTheDetectedAnswers) {
  const std::function<void()> questions[] = {android_getCpuFamily, android_getCpuFeatures,
                                             android_getCpuCount, reported_name};
  for (const auto& ask : questions) {
    in_child([&] {
      // The answer is dropped, as only the side effect of asking matters here.
      ask();
      EXPECT_EQ(android_setCpu(9999, 1), 0);
      EXPECT_EQ(android_getCpuFamily() == ANDROID_CPU_FAMILY_ARM64, aarch64);
      EXPECT_EQ(android_getCpuFeatures(), aarch64 ? 2u : 0u);
      // This counts the configured processors, including any that are offline at the moment.
      EXPECT_EQ(android_getCpuCount(), sysconf(_SC_NPROCESSORS_CONF));
    });
  }
}

TEST_F(FirstUseDeathTest, RacingThreadsGetOneObjectAndSeeItsName) {
  in_child([] {
    constexpr int count = 4;
    const void* objects[count];
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    // Each thread writes its own slot, so the array needs no lock. The capture refers to the slot
    // itself and stays valid after the iteration ends.
    for (const void*& object : objects) {
      threads.emplace_back([&] {
        // Holds every thread back until all four have started, so that their first requests fall
        // close together.
        for (++ready; ready < count;) std::this_thread::yield();
        object = get_kernel<double>().get();
        // The name must be visible to any thread that has its object, not just to the one that
        // made the choice.
        EXPECT_STREQ(selected_kernel_name, name_of_set(aarch64));
      });
    }
    for (std::thread& thread : threads) thread.join();
    for (const void* object : objects) EXPECT_EQ(object, get_kernel<double>().get());
  });
}

TEST(Selection, TheVersionRecordNamesTheSetInUse) {
  EXPECT_STREQ(reported_name(), name_of_set(on_a57_kernels()));
}

}  // namespace
}  // namespace zupra::test
