// What comes before the arithmetic: checks, quick returns, tasks and gathering.

#include <climits>

#include "level2/gather.h"
#include "routines.h"

namespace zupra::test {
namespace {

template <class T>
class Driver : public testing::Test {};
TYPED_TEST_SUITE(Driver, all_types, );

template <class T>
std::string name_of(routine what) {
  // Both tables are indexed by the enumerator, so their order must follow the enum. GER stands
  // twice among the real names because conjugation makes no difference there.
  const char* const real[] = {"GEMV", "GBMV", "SYMV", "SPMV", "SBMV", "GER",
                              "GER",  "SYR",  "SPR",  "SYR2", "SPR2"};
  const char* const complex[] = {"GEMV", "GBMV", "HEMV", "HPMV", "HBMV", "GERU",
                                 "GERC", "HER",  "HPR",  "HER2", "HPR2"};
  return (is_complex<T> ? complex : real)[what];
}

// Most cases fail the later checks too, and all would return early. No array may be touched.
TYPED_TEST(Driver, ReportsTheFirstInvalidArgument) {
  using T = TypeParam;
  constexpr long huge = LONG_MAX;
  // `number` is the position of the bad argument in the BLAS argument list: GEMV with 3 rows and
  // lda 2 reports 6. The band rows with huge check that kl + ku + 1 does not wrap: huge - 2 and 1
  // need exactly huge and go on to fail at 13, while huge - 1 and 1 need one more and fail at 8.
  const struct {
    int number;
    problem p;
    long lda = 0;
  } cases[] = {
      {1, {GEMV, 'U', -1, -1, 0, 0, 0, 0}},
      {2, {GEMV, 'N', -1, -1, 0, 0, 0, 0}},
      {3, {GEMV, 'N', 0, -1, 0, 0, 0, 0}},
      {6, {GEMV, 'N', 0, 0, 0, 0, 0, 0}},
      {6, {GEMV, 'T', 3, 2}, 2},
      {8, {GEMV, 'N', 0, 0, 0, 0, 0, 0}, 1},
      {11, {GEMV, 'N', 2, 3, 0, 0, 1, 0}, 2},

      {1, {GBMV, ' ', -1, -1, -1, -1, 0, 0}},
      {2, {GBMV, 'N', -1, -1, -1, -1, 0, 0}},
      {3, {GBMV, 'N', 0, -1, -1, -1, 0, 0}},
      {4, {GBMV, 'N', 0, 0, LONG_MIN, -1, 0, 0}, huge},
      {5, {GBMV, 'N', 0, 0, 0, -1, 0, 0}},
      {8, {GBMV, 'N', 0, 0, 2, 3, 0, 0}, 5},
      {8, {GBMV, 'N', 2, 2, huge, huge}, 1},
      {8, {GBMV, 'N', 2, 2, huge - 1, 1}, huge},
      {8, {GBMV, 'N', 2, 2, 1, 1}, LONG_MIN},
      {10, {GBMV, 'N', 0, 0, 2, 3, 0, 0}, 6},
      {13, {GBMV, 'N', 0, 0, huge - 2, 1, 1, 0}, huge},

      {1, {SYMV, 'N', 0, -1, 0, 0, 0, 0}},
      {2, {SYMV, 'U', 0, -1, 0, 0, 0, 0}},
      {5, {SYMV, 'U', 0, 0, 0, 0, 0, 0}},
      {5, {SYMV, 'L', 0, 3}, 2},
      {7, {SYMV, 'U', 0, 0, 0, 0, 0, 0}, 1},
      {10, {SYMV, 'U', 0, 3, 0, 0, 1, 0}, 3},

      {1, {SPMV, 'X', 0, -1, 0, 0, 0, 0}},
      {2, {SPMV, 'U', 0, -1, 0, 0, 0, 0}},
      {6, {SPMV, 'U', 0, 0, 0, 0, 0, 0}},
      {9, {SPMV, 'U', 0, 0, 0, 0, 1, 0}},

      {1, {SBMV, 'X', 0, -1, -1, 0, 0, 0}},
      {2, {SBMV, 'U', 0, -1, -1, 0, 0, 0}},
      {3, {SBMV, 'U', 0, 0, -1, 0, 0, 0}, -1},
      {6, {SBMV, 'U', 0, 0, 2, 0, 0, 0}, 2},
      {6, {SBMV, 'L', 0, 2, huge}, huge},
      {8, {SBMV, 'U', 0, 0, 2, 0, 0, 0}, 3},
      {11, {SBMV, 'U', 0, 0, 0, 0, 1, 0}, 1},

      {1, {GER, '-', -1, -1, 0, 0, 0, 0}},
      {2, {GERC, '-', 0, -1, 0, 0, 0, 0}},
      {5, {GER, '-', 0, 0, 0, 0, 0, 0}},
      {7, {GERC, '-', 0, 0, 0, 0, 1, 0}},
      {9, {GER, '-', 0, 0}},
      {9, {GERC, '-', 3, 2}, 2},

      {1, {SYR, 'X', 0, -1, 0, 0, 0}},
      {2, {SYR, 'U', 0, -1, 0, 0, 0}},
      {5, {SYR, 'U', 0, 0, 0, 0, 0}},
      {7, {SYR, 'U', 0, 0}},
      {7, {SYR, 'L', 0, 3}, 2},

      {1, {SPR, 'X', 0, -1, 0, 0, 0}},
      {2, {SPR, 'U', 0, -1, 0, 0, 0}},
      {5, {SPR, 'U', 0, 0, 0, 0, 0}},

      {1, {SYR2, 'X', 0, -1, 0, 0, 0, 0}},
      {2, {SYR2, 'U', 0, -1, 0, 0, 0, 0}},
      {5, {SYR2, 'U', 0, 0, 0, 0, 0, 0}},
      {7, {SYR2, 'U', 0, 0, 0, 0, 1, 0}},
      {9, {SYR2, 'U', 0, 0}},
      {9, {SYR2, 'L', 0, 3}, 2},

      {1, {SPR2, 'X', 0, -1, 0, 0, 0, 0}},
      {2, {SPR2, 'U', 0, -1, 0, 0, 0, 0}},
      {5, {SPR2, 'U', 0, 0, 0, 0, 0, 0}},
      {7, {SPR2, 'U', 0, 3, 0, 0, 1, 0}},
  };
  // Both values of alpha are tried because a zero alpha must not return before the arguments are
  // checked.
  for (const auto& c : cases)
    for (const int alpha : {0, 2})
      EXPECT_EQ(messages_of([&] { run<T>(c.p, alpha, nullptr, c.lda, nullptr, 1, nullptr); }),
                argument_error(name_of<T>(c.p.what), c.number))
          << c.p;
}

// The arrays are null, and a task would throw.
TYPED_TEST(Driver, ReturnsAtOnceWithNothingToDo) {
  using T = TypeParam;
  const scoped_contexts stopped(0);
  const auto expect_nothing = [](const std::vector<problem>& list, T alpha, T beta) {
    for (const problem& p : list)
      EXPECT_EQ(messages_of([&] { run<T>(p, alpha, nullptr, 20, nullptr, beta, nullptr); }), "")
          << p;
  };
  for (const long n : {3, 20}) {
    for (const auto& routines : {products, updates}) {
      // For real types alpha is a negative zero, which must count as zero. With beta 1 nothing is
      // left to change.
      expect_nothing(problems(routines, n, n), -T(), 1);
      // An empty dimension returns at once even with beta 0, so a y that still has elements is not
      // cleared.
      expect_nothing(problems(routines, n, 0), 2, 0);
    }
    // Only these routines have two separate dimensions, so only they can be empty in the first one
    // alone.
    expect_nothing(problems({GEMV, GBMV, GER, GERC}, 0, n), 2, 0);
  }
}

TYPED_TEST(Driver, MakesOneTaskPerChunkAboveEightElements) {
  using T = TypeParam;
  const scoped_contexts many(12);
  // Each row is m, n and the bandwidth k. The first has nothing above eight, and the next three
  // pass eight in k, m or n alone.
  const long shapes[][3] = {{8, 8, 8}, {8, 8, 9}, {9, 1, 0}, {1, 9, 0}, {17, 23, 1}};
  for (const auto& [m, n, k] : shapes) {
    for (const auto& routines : {products, updates}) {
      for (const problem& p : problems(routines, m, n, k, k)) {
        const instance<T> c(p.with_increments(2, -2));
        const watch tasks(resource::task), buffers(resource::buffer);
        c.run(2);
        // The bandwidth counts for SBMV only. The other routines stay serial at 8 by 8 even when k
        // is 9.
        const bool serial = p.m <= 8 && n <= 8 && (p.what != SBMV || k <= 8);
        const long chunk = p.has('N') ? tile<T>().MR : tile<T>().NR;
        // The division rounds up, so a last short chunk has its own task: a length of 17 in chunks
        // of 4 would take (17 + 3) / 4 = 5.
        EXPECT_EQ(tasks.requests(), serial ? 0 : (p.y_length() + chunk - 1) / chunk) << p;
        EXPECT_EQ(buffers.requests(), 0) << p;
        EXPECT_TRUE(c.output().holds(c.expected(2))) << p;
      }
    }
  }
}

// Counted in elements. For all four types the limit plus one, times the element size, is 1044480
// bytes, so double and complex float share a value.
template <class T>
const long gather_limit = pick<T>(261119, 130559, 130559, 65279);

TYPED_TEST(Driver, GathersStridedVectorsThatFit) {
  using T = TypeParam;
  using parallel::blas::gatherer;
  const auto area = std::make_unique<threading::scratch>();
  const T values[] = {1, 2, 3, 4, 5};
  // Three elements with a stride of -2 start at the far end of the array, so the view reads 5, 3,
  // 1.
  const vector_view v(3, values, -2);
  // One element above the limit the view comes back as it was, still pointing at the caller's
  // array.
  EXPECT_EQ(gatherer<T>(*area, gather_limit<T> + 1, -2, 2).input(v).data(), values);
  // Three elements would fit easily, but an increment of 1 for the other vector is enough to leave
  // this one in place.
  EXPECT_EQ(gatherer<T>(*area, 3, -2, 1).input(v).data(), values);

  gatherer<T> gather(*area, gather_limit<T>, -2, -1);
  // One gatherer places its second copy at offset 4096 and not over the first, so both can be used
  // together.
  for (const long offset : {0, 4096}) {
    const T* const copy = gather.input(v).data();
    ASSERT_EQ(copy, area->at<T>(offset));
    // The copy is contiguous and in the order of the view, so the negative stride is gone.
    EXPECT_EQ(std::vector<T>(copy, copy + 3), (std::vector<T>{5, 3, 1}));
  }
}

// x and the one slice of y fill the scratch to the limit, or exceed it.
TYPED_TEST(Driver, ComputesOnBothSidesOfTheGatherLimit) {
  using T = TypeParam;
  // The other vector adds one element, so the first length totals exactly the limit and the second
  // one more.
  for (const long length : {gather_limit<T> - 1, gather_limit<T>}) {
    for (const problem& p : {problem{GEMV, 'C', length, 1}, {GERC, '-', length, 1}}) {
      // Neither increment is 1, so the length alone decides whether the vectors are gathered. The
      // result must be the same either way.
      const instance<T> c(p.with_increments(-1, 2));
      c.run(1, 2);
      EXPECT_TRUE(c.output().holds(c.expected(1, 2))) << p;
    }
  }
}

}  // namespace
}  // namespace zupra::test
