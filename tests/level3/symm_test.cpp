/*
 * Checks the symmetric matrix multiply and its Hermitian twin, one of which is chosen at compile
 * time from the twin's letter. expect_model does the numeric work: it lays out random operands,
 * makes the call and compares C with a product of whole matrices. Two tests leave the numbers
 * aside and look at the tasks requested or at the argument errors. Orders near 8, 256 and 384
 * recur because the number of tasks changes there.
 */
#include <pthread.h>

#include "level3/routines.h"

namespace zupra::test {
namespace {

// The zeros hold the places of the real types, which all_twins never pairs with 'C'.
template <class Twin, class T = typename Twin::T>
const auto symm = Twin::choose(pick<T>(SSYMM, dsymm_, csymm, zsymm), pick<T>(0, 0, CHEMM, zhemm_));

template <class Twin>
class Symm : public testing::Test {};
TYPED_TEST_SUITE(Symm, all_twins, );

// With A of the given order, and `lines` columns of B if it is on the left, else rows.
template <class Twin, class T = typename Twin::T>
void expect_model(char side, char uplo, long order, long lines, number alpha = scalar<T>(2, -1),
                  number beta = scalar<T>(-3, 2)) {
  SCOPED_TRACE(words(side, uplo, order, lines, as<T>(alpha), as<T>(beta)));
  const bool left = is_option(side, 'L'), no_product = is_zero(as<T>(alpha));
  const long m = left ? order : lines, n = left ? lines : order;
  const matrix a = self_adjoint(Twin::trans, random<T>(order, order));
  const matrix b = random<T>(m, n), c = random<T>(m, n);
  const layout output = widened(layout::full(m, n), 2).guarded();
  const operand<T> A(a,
                     layout::triangle(uplo, order).with_real_diagonal(Twin::hermitian).guarded()),
      B(b, widened(layout::full(m, n), 1).guarded()), C(c, output);
  // The model below still uses the matrix c, so a NaN from C's storage shows in the result if the
  // routine computes beta * C instead of overwriting C.
  if (is_zero(as<T>(beta))) spoil(C, output);
  call(symm<Twin>, side, uplo, m, n, alpha, unless(no_product, A), A.ld(), unless(no_product, B),
       B.ld(), beta, C, C.ld());
  EXPECT_TRUE(C.holds(alpha * (left ? a * b : b * a) + beta * c));
}

TYPED_TEST(Symm, MatchesTheModel) {
  // Order 8 makes no task and 9 makes one; 255 is a single block, 256 splits into two and 385 into
  // three.
  const long shapes[][2] = {{1, 1}, {8, 8}, {9, 1}, {2, 9}, {13, 67}, {255, 1}, {256, 2}, {385, 3}};
  for (const auto& [order, lines] : shapes)
    for (const char side : {'L', 'r'})
      for (const char uplo : {'u', 'L'}) expect_model<TypeParam>(side, uplo, order, lines);

  // On one context, 257 makes two blocks, and 9 lines are just enough for a nested multiply to be
  // a task.
  const scoped_contexts one(1);
  expect_model<TypeParam>('l', 'U', 257, 9);
  expect_model<TypeParam>('R', 'l', 257, 9);
}

TYPED_TEST(Symm, ReadsNothingThatAZeroScalarMultiplies) {
  using T = typename TypeParam::T;
  // For complex types these are i and 1 + i: a check of the real part alone would take the first
  // for zero and the second for one. Real types get 2 and 3.
  const number imaginary = is_complex<T> ? number(0, 1) : 2, nearly_one = number(1) + imaginary;
  const number scalars[][2] = {{0, 0}, {0, 1}, {0, nearly_one}, {imaginary, 0}, {1, 1}};
  for (const auto& [alpha, beta] : scalars)
    for (const char side : {'L', 'R'})
      for (const long order : {5, 256}) expect_model<TypeParam>(side, 'U', order, 2, alpha, beta);
}

TYPED_TEST(Symm, MakesATaskPerBlockAndAMultiplyPerStrip) {
  using T = typename TypeParam::T;
  // From order 256 on, the tasks are written as blocks plus multiplies: 384 gives 3 + 4 = 7. With
  // alpha zero there is none, although beta still scales C.
  const long cases[][4] = {
      // order, lines, alpha, tasks
      {8, 8, 1, 0},       {9, 1, 1, 1},       {1, 9, 1, 1},       {9, 0, 1, 0}, {255, 1, 1, 1},
      {256, 1, 1, 2 + 2}, {383, 1, 1, 2 + 2}, {384, 1, 1, 3 + 4}, {0, 9, 1, 0}, {384, 1, 0, 0}};
  std::vector<T> A(384 * 384), C(A.size());
  for (const auto& c : cases)
    for (const bool left : {true, false})
      EXPECT_EQ(tasks_of([&] {
                  // On the left m is the order and n the lines; on the right the two indices swap.
                  call(symm<TypeParam>, left ? 'L' : 'R', 'U', c[!left], c[left], c[2], A.data(),
                       384, A.data(), 384, 2, C.data(), 384);
                }),
                c[3])
          << words(left, c[0], c[1], c[2]);
}

TYPED_TEST(Symm, ComputesEachBlockOnceWhenTasksAreRefused) {
  // Refuses the first request and every second one after it. A refused block that is dropped, or
  // computed twice, would spoil the comparison with the model.
  const watch tasks(resource::task, [](long before) { return before % 2 == 0; });
  expect_model<TypeParam>('L', 'U', 256, 2);
}

// No block of any level-3 routine takes more stack than this one, and without a task it takes the
// caller's. The guard is wide, so that an overflow cannot jump it.
TYPED_TEST(Symm, RunsItsWidestBlockOnASmallStack) {
  const watch no_tasks(resource::task, always);
  pthread_attr_t small;
  pthread_attr_init(&small);
  ASSERT_EQ(pthread_attr_setstacksize(&small, 192 << 10), 0);
  ASSERT_EQ(pthread_attr_setguardsize(&small, 4 << 20), 0);
  const auto run = [](void*) -> void* {
    // 255 is the largest order that is still one block, since 256 splits.
    expect_model<TypeParam>('L', 'U', 255, 1);
    return nullptr;
  };
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &small, run, nullptr), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&small);
}

TYPED_TEST(Symm, ReportsTheFirstInvalidArgument) {
  using T = typename TypeParam::T;
  // Several rows break more than one rule, and the lowest argument number must win. A's order is m
  // on the left and n on the right, so lda 2 fails for 'R' with n = 3. An empty matrix still needs
  // a leading dimension of 1.
  const struct {
    int number;
    char side, uplo;
    long m, n, lda, ldb, ldc;
  } cases[] = {
      {1, 'X', 'X', 2, 2, 2, 2, 2},  {2, 'L', 'R', -1, 2, 2, 2, 2}, {3, 'L', 'U', -1, -1, 2, 2, 2},
      {4, 'R', 'L', 2, -1, 0, 2, 2}, {7, 'L', 'U', 0, 2, 0, 0, 1},  {7, 'L', 'U', 3, 2, 2, 3, 3},
      {7, 'R', 'U', 2, 3, 2, 2, 2},  {9, 'R', 'U', 3, 2, 2, 2, 2},  {9, 'L', 'U', 0, 2, 1, 0, 1},
      {12, 'R', 'U', 3, 2, 2, 3, 2}, {12, 'L', 'U', 0, 2, 1, 1, 0},
  };
  const operand<T> A(random<T>(3, 3)), C(random<T>(3, 3));
  for (const auto& c : cases) {
    EXPECT_EQ(messages_of([&] {
                call(symm<TypeParam>, c.side, c.uplo, c.m, c.n, 2, A, c.lda, A, c.ldb, 2, C, c.ldc);
              }),
              argument_error(TypeParam::hermitian ? "HEMM" : "SYMM", c.number));
    EXPECT_TRUE(C.unchanged());
  }
}

}  // namespace
}  // namespace zupra::test
