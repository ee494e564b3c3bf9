// Several threads call routines of every level at once: with random shapes, options and increments,
// now and then invalid, on operands that end at unreadable pages, while tasks and buffers are
// refused at random. The calls go through the C interface, which reaches every layer.

#include <iostream>
#include <thread>

#include "support/harness.h"
#include "zupra/cblas.h"
#include "zupra/convolution.h"

namespace zupra::test {
namespace {

// Stands in for std::cerr's buffer, and keeps each thread's messages apart.
class message_sorter : public std::streambuf {
 public:
  // One string per thread: a trial reads only what was written on its own thread, whatever the
  // other callers report meanwhile.
  static inline thread_local std::string messages;

  // Puts the old buffer back before this one is gone, since std::cerr would otherwise keep a
  // dangling pointer.
  ~message_sorter() override { std::cerr.rdbuf(original_); }

 private:
  // No put area is ever set, so every character written arrives here one at a time.
  int overflow(int c) override {
    messages += static_cast<char>(c);
    return c;
  }

  std::streambuf* const original_ = std::cerr.rdbuf(this);
};

// Repeating a value raises its odds: {1, 1, -1, 2, -3} gives 1 two times in five. The list must
// not be empty.
template <class V>
V one_of(std::initializer_list<V> values) {
  return values.begin()[random_between(0, values.size() - 1)];
}

// Mostly around the serial threshold; one in `rarity` is long enough for several blocks.
long extent(long rarity = 0) {
  // Without a rarity, half the draws come from 0 to 10 and half from 0 to 40, zero included, so
  // empty operands occur too. With a rarity of 4, one draw in four is 120 to 290.
  if (rarity > 0 && random_between(1, rarity) == 1) return random_between(120, 290);
  return random_between(0, one_of({10, 40}));
}

long increment() { return one_of({1, 1, -1, 2, -3}); }

// A scalar as the C interface takes it: by value if real, by address if complex.
template <class T>
struct factor {
  // One draw serves both sides: `exact` goes into the model's expected result, `value` into the
  // call. `value` is made from `exact`, so it must stay declared after it.
  number exact = scalar<T>(random_between(-2, 2), one_of({0, 0, 1, -2}));
  T value = as<T>(exact);

  // For complex types this is the address of a member, so the factor has to outlive the call. As
  // part of the trial it does.
  auto passed() const {
    if constexpr (is_complex<T>)
      return &value;
    else
      return value;
  }
};

// One call: its random options, which it spoils now and then, and the verdict on it.
template <class T>
class trial {
 public:
  // Drawn once and then constant, because the layouts, the arguments of the call and the expected
  // result must all agree on them.
  const order storage = one_of({order::column_major, order::row_major});
  const char uplo = one_of({'U', 'L'}), diag = one_of({'U', 'N'}), side = one_of({'L', 'R'});
  const char trans = one_of({'N', 'T', 'C'});
  const factor<T> alpha{}, beta{};

  // Drops what the thread's previous trial left, so that judge sees the messages of this one
  // alone.
  trial() { message_sorter::messages.clear(); }

  operand<T> vector(const matrix& x) const {
    return {x, layout::vector(x.rows, increment()).guarded()};
  }
  operand<T> general(const matrix& a) const {
    return {a, layout::full(a.rows, a.cols, storage).guarded()};
  }

  // A triangle in 'F'ull, 'P'acked or 'B'and storage.
  layout triangle(char form, long n, long k = 0) const {
    if (form == 'B') return layout::band_triangle(uplo, n, k, storage).guarded();
    return (form == 'P' ? layout::packed : layout::triangle)(uplo, n, storage).guarded();
  }

  CBLAS_ORDER c_order() const {
    return storage == order::row_major ? CblasRowMajor : CblasColMajor;
  }
  // These converters draw anew at each use and may mark the trial invalid. Use them only for
  // arguments that really go into the call, and before judge.
  CBLAS_UPLO c_uplo() { return spoiled(uplo == 'U' ? CblasUpper : CblasLower); }
  CBLAS_DIAG c_diag() { return spoiled(diag == 'U' ? CblasUnit : CblasNonUnit); }
  CBLAS_SIDE c_side() { return spoiled(side == 'L' ? CblasLeft : CblasRight); }
  CBLAS_TRANSPOSE c_trans(char t) {
    return spoiled(t == 'N' ? CblasNoTrans : (t == 'T' ? CblasTrans : CblasConjTrans));
  }

  // Now and then -1, which no size, leading dimension or option may be.
  template <class V>
  V spoiled(V value) {
    // One value in 40 is spoiled. The band product passes five values through here, so about 12 in
    // 100 of its calls are invalid.
    if (random_between(1, 40) > 1) return value;
    invalid_ = true;
    return static_cast<V>(-1);
  }

  // Accepts three outcomes. An invalid call must report something and leave its output alone. A
  // valid one must deliver the result, or else report that memory ran out and leave its output
  // alone.
  void judge(const char* routine, const operand<T>& output, const matrix& expected) const {
    const std::string& messages = message_sorter::messages;
    SCOPED_TRACE(words(routine, typeid(T).name(), c_order(), side, uplo, trans, diag, expected.rows,
                       expected.cols, messages));
    const bool short_of_memory = messages.find(allocation_error) != std::string::npos;
    if (invalid_) {
      EXPECT_NE(messages, "");
      EXPECT_TRUE(output.unchanged());
    } else {
      // A valid call may complain about memory but not about its arguments.
      EXPECT_EQ(messages.find("illegal"), std::string::npos);
      // An output that was only partly written is not unchanged, so it goes on to the comparison
      // and fails there, even though the shortage was reported.
      if (short_of_memory && output.unchanged()) return;
      EXPECT_TRUE(output.holds(expected));
    }
  }

 private:
  bool invalid_ = false;
};

// Spoils no argument, so this call is always judged as a valid one.
template <class T>
void scaled_sum() {
  trial<T> t;
  const matrix x = random<T>(extent(4)), y = random<T>(x.rows);
  const auto X = t.vector(x), Y = t.vector(y);
  pick<T>(cblas_saxpby, cblas_daxpby, cblas_caxpby, cblas_zaxpby)(
      x.rows, t.alpha.passed(), X.data(), X.ld(), t.beta.passed(), Y.data(), Y.ld());
  t.judge("axpby", Y, t.alpha.exact * x + t.beta.exact * y);
}

// Reductions deliver also when they are short of memory.
template <class T>
void reductions() {
  trial<T> t;
  const matrix x = random<T>(extent(4)), y = random<T>(x.rows);
  const auto X = t.vector(x), Y = t.vector(y);
  // The conjugated product for complex types. In the C interface it comes back through a pointer,
  // while the real one is returned by value.
  const auto dot = pick<T>(cblas_sdot, cblas_ddot, cblas_cdotc_sub, cblas_zdotc_sub);
  T product;
  if constexpr (is_complex<T>)
    dot(x.rows, X.data(), X.ld(), Y.data(), Y.ld(), &product);
  else
    product = dot(x.rows, X.data(), X.ld(), Y.data(), Y.ld());
  // Compared directly rather than through judge: there is no output operand that a shortage could
  // leave unchanged.
  EXPECT_EQ(product, as<T>((op('C', x) * y)(0)));

  const auto magnitude = [&](long i) { return std::abs(x(i).re) + std::abs(x(i).im); };
  // The first of equal magnitudes wins, counted from 0: magnitudes 3, 5, 5 give 1. A negative
  // increment skips the loop, so the expected index is 0, as it is for an empty vector.
  long largest = 0;
  for (long i = 0; X.ld() > 0 && i < x.rows; ++i)
    if (magnitude(i) > magnitude(largest)) largest = i;
  const auto amax = pick<T>(cblas_isamax, cblas_idamax, cblas_icamax, cblas_izamax);
  EXPECT_EQ(static_cast<long>(amax(x.rows, X.data(), X.ld())), largest);
}

template <class T>
void band_product() {
  trial<T> t;
  // The band widths are drawn apart from the size, so they may reach beyond the matrix: one row
  // can come with 40 subdiagonals.
  const long m = 1 + extent(8), n = 1 + extent(), kl = extent(), ku = extent();
  const matrix a = banded(random<T>(m, n), kl, ku), b = op(t.trans, a);
  // Sized by `b`, the matrix after the option is applied, so the two lengths swap under a
  // transpose.
  const matrix x = random<T>(b.cols), y = random<T>(b.rows);
  const operand<T> A(a, layout::band(m, n, kl, ku, t.storage).guarded());
  const auto X = t.vector(x), Y = t.vector(y);
  pick<T>(cblas_sgbmv, cblas_dgbmv, cblas_cgbmv, cblas_zgbmv)(
      t.c_order(), t.c_trans(t.trans), t.spoiled(m), t.spoiled(n), t.spoiled(kl), ku,
      t.alpha.passed(), A.data(), t.spoiled(A.ld()), X.data(), X.ld(), t.beta.passed(), Y.data(),
      Y.ld());
  t.judge("gbmv", Y, t.alpha.exact * (b * x) + t.beta.exact * y);
}

template <class T>
void self_adjoint_product() {
  trial<T> t;
  const char form = one_of({'F', 'P', 'B'});
  // Unless the form is 'B', the width is n, which covers every diagonal, so `banded` then takes
  // nothing away.
  const long n = extent(12), k = form == 'B' ? extent() : n;
  const matrix a = self_adjoint('C', banded(random<T>(n, n), k, k));
  const matrix x = random<T>(n), y = random<T>(n);
  const operand<T> A(a, t.triangle(form, n, k).with_real_diagonal());
  const auto X = t.vector(x), Y = t.vector(y);
  // `between` holds the arguments in which the three forms differ: the band form adds `k`, and the
  // packed form has no leading dimension.
  const auto run = [&](auto routine, auto... between) {
    routine(t.c_order(), t.c_uplo(), t.spoiled(n), between..., X.data(), X.ld(), t.beta.passed(),
            Y.data(), Y.ld());
  };
  const auto alpha = t.alpha.passed();
  if (form == 'F')
    run(pick<T>(cblas_ssymv, cblas_dsymv, cblas_chemv, cblas_zhemv), alpha, A.data(), A.ld());
  else if (form == 'P')
    run(pick<T>(cblas_sspmv, cblas_dspmv, cblas_chpmv, cblas_zhpmv), alpha, A.data());
  else
    run(pick<T>(cblas_ssbmv, cblas_dsbmv, cblas_chbmv, cblas_zhbmv), k, alpha, A.data(), A.ld());
  t.judge("symv", Y, t.alpha.exact * (a * x) + t.beta.exact * y);
}

template <class T>
void general_update() {
  trial<T> t;
  const matrix x = random<T>(extent(8)), y = random<T>(extent()), a = random<T>(x.rows, y.rows);
  const auto X = t.vector(x), Y = t.vector(y), A = t.general(a);
  pick<T>(cblas_sger, cblas_dger, cblas_cgerc, cblas_zgerc)(
      t.c_order(), t.spoiled(x.rows), t.spoiled(y.rows), t.alpha.passed(), X.data(), X.ld(),
      Y.data(), Y.ld(), A.data(), t.spoiled(A.ld()));
  // The complex routines chosen above are those that conjugate y, hence 'C' here; for real types
  // it is a plain transpose.
  t.judge("ger", A, t.alpha.exact * (x * op('C', y)) + a);
}

template <class T>
void packed_update() {
  trial<T> t;
  const long n = extent(12);
  const matrix x = random<T>(n), y = random<T>(n), a = self_adjoint('C', random<T>(n, n));
  const auto X = t.vector(x), Y = t.vector(y);
  const operand<T> A(a, t.triangle('P', n));
  pick<T>(cblas_sspr2, cblas_dspr2, cblas_chpr2, cblas_zhpr2)(t.c_order(), t.c_uplo(), t.spoiled(n),
                                                              t.alpha.passed(), X.data(), X.ld(),
                                                              Y.data(), Y.ld(), A.data());
  // The second term of the update is the conjugate transpose of the first, so half of the formula
  // is enough to build both.
  const matrix half = t.alpha.exact * (x * op('C', y));
  t.judge("spr2", A, half + op('C', half) + a);
}

template <class T>
void triangular_vector() {
  trial<T> t;
  const char form = one_of({'F', 'P', 'B'});
  const bool solves = one_of({false, true});
  const long n = extent(12), k = form == 'B' ? extent() : n;
  // Made invertible before the triangle is cut out, since the solvers need a diagonal without
  // zeros.
  const matrix a =
      triangular(t.uplo, t.diag, invertible(banded(random<T>(n, n), k, k), is_complex<T>));
  // One pair serves both directions: multiplying `x` must give `b`, and solving for `b` must give
  // `x` back.
  const matrix x = random<T>(n), b = op(t.trans, a) * x;
  const operand<T> A(a, t.triangle(form, n, k).with_diag(t.diag));
  const auto X = t.vector(solves ? b : x);
  const auto run = [&](auto solve, auto multiply, auto... between) {
    (solves ? solve : multiply)(t.c_order(), t.c_uplo(), t.c_trans(t.trans), t.c_diag(),
                                t.spoiled(n), between..., X.data(), X.ld());
  };
  if (form == 'F')
    run(pick<T>(cblas_strsv, cblas_dtrsv, cblas_ctrsv, cblas_ztrsv),
        pick<T>(cblas_strmv, cblas_dtrmv, cblas_ctrmv, cblas_ztrmv), A.data(), t.spoiled(A.ld()));
  else if (form == 'P')
    run(pick<T>(cblas_stpsv, cblas_dtpsv, cblas_ctpsv, cblas_ztpsv),
        pick<T>(cblas_stpmv, cblas_dtpmv, cblas_ctpmv, cblas_ztpmv), A.data());
  else
    run(pick<T>(cblas_stbsv, cblas_dtbsv, cblas_ctbsv, cblas_ztbsv),
        pick<T>(cblas_stbmv, cblas_dtbmv, cblas_ctbmv, cblas_ztbmv), k, A.data(), A.ld());
  // These routines work in place, so X is input and output at once, and the judged operand is the
  // one passed in.
  t.judge(solves ? "trsv" : "trmv", X, solves ? x : b);
}

template <class T>
void general_multiply() {
  trial<T> t;
  const char transb = one_of({'N', 'T', 'C'});
  const long m = extent(), n = extent(), k = extent(8);
  const matrix a = random<T>(m, k), b = random<T>(k, n), c = random<T>(m, n);
  // The operands hold the matrices with the option already applied, and the routine's own option
  // undoes it. With 'T', a 3 by 5 `a` is stored as 5 by 3, and the expected result stays plainly a
  // * b.
  const auto A = t.general(op(t.trans, a)), B = t.general(op(transb, b)), C = t.general(c);
  pick<T>(cblas_sgemm, cblas_dgemm, cblas_cgemm, cblas_zgemm)(
      t.c_order(), t.c_trans(t.trans), t.c_trans(transb), t.spoiled(m), n, t.spoiled(k),
      t.alpha.passed(), A.data(), A.ld(), B.data(), t.spoiled(B.ld()), t.beta.passed(), C.data(),
      C.ld());
  t.judge("gemm", C, t.alpha.exact * (a * b) + t.beta.exact * c);
}

template <class T>
void self_adjoint_multiply() {
  trial<T> t;
  const bool left = t.side == 'L';
  // `d` is the order of the square matrix and must match the rows of b on the left, or its columns
  // on the right.
  const long d = extent(8), m = left ? d : extent(), n = left ? extent() : d;
  const matrix a = self_adjoint('C', random<T>(d, d)), b = random<T>(m, n), c = random<T>(m, n);
  const operand<T> A(a, t.triangle('F', d).with_real_diagonal());
  const auto B = t.general(b), C = t.general(c);
  pick<T>(cblas_ssymm, cblas_dsymm, cblas_chemm, cblas_zhemm)(
      t.c_order(), t.c_side(), t.c_uplo(), m, t.spoiled(n), t.alpha.passed(), A.data(), A.ld(),
      B.data(), B.ld(), t.beta.passed(), C.data(), t.spoiled(C.ld()));
  t.judge("symm", C, t.alpha.exact * (left ? a * b : b * a) + t.beta.exact * c);
}

template <class T>
void rank_k_update() {
  trial<T> t;
  // Drawn here without 'C', because the complex form of this routine takes no conjugate transpose.
  const char trans = one_of({'N', 'T'});
  const long n = extent(8), k = extent();
  const matrix a = random<T>(n, k), c = random<T>(n, n);
  const auto A = t.general(op(trans, a));
  const operand<T> C(c, t.triangle('F', n));
  pick<T>(cblas_ssyrk, cblas_dsyrk, cblas_csyrk, cblas_zsyrk)(
      t.c_order(), t.c_uplo(), t.c_trans(trans), t.spoiled(n), t.spoiled(k), t.alpha.passed(),
      A.data(), A.ld(), t.beta.passed(), C.data(), C.ld());
  // A plain transpose for complex types as well: the result is symmetric, not Hermitian.
  t.judge("syrk", C, t.alpha.exact * (a * op('T', a)) + t.beta.exact * c);
}

template <class T>
void triangular_matrix() {
  trial<T> t;
  const bool left = t.side == 'L', solves = one_of({false, true});
  const long d = extent(12), m = left ? d : extent(), n = left ? extent() : d;
  const matrix a = triangular(t.uplo, t.diag, invertible(random<T>(d, d), is_complex<T>));
  // The triangle stands on the side that the routine is told, so that solving for `b` on that side
  // leads back to `x`.
  const matrix x = random<T>(m, n), b = left ? op(t.trans, a) * x : x * op(t.trans, a);
  const operand<T> A(a, t.triangle('F', d).with_diag(t.diag));
  const auto B = t.general(solves ? b : x);
  (solves ? pick<T>(cblas_strsm, cblas_dtrsm, cblas_ctrsm, cblas_ztrsm)
          : pick<T>(cblas_strmm, cblas_dtrmm, cblas_ctrmm, cblas_ztrmm))(
      t.c_order(), t.c_side(), t.c_uplo(), t.c_trans(t.trans), t.c_diag(), t.spoiled(m), n,
      t.alpha.passed(), A.data(), t.spoiled(A.ld()), B.data(), B.ld());
  // The routine scales its right-hand side by alpha, so a solve ends at alpha times `x` and a
  // product at alpha times `b`.
  t.judge(solves ? "trsm" : "trmm", B, t.alpha.exact * (solves ? x : b));
}

// Pixels are rows and channels columns, so planar data is column-major and interleaved row-major.
void convolution() {
  trial<float> t;
  const auto between = [](int low, int high) {
    return static_cast<int>(random_between(low, high));
  };
  const int width = between(1, 12), height = between(1, 9), channels = between(1, 10);
  const int size = between(1, 3), pad = between(0, 2), stride = between(0, 3);
  // The output size is drawn apart from the image size, so whole patches may lie outside the
  // image. With stride 0 every output pixel sees the same patch.
  const int out_width = between(1, 9), out_height = between(1, 7), count = between(1, 20);
  const matrix image = random<float>(width * height, channels);
  const matrix filters = random<float>(size * size * channels, count);
  const matrix before = random<float>(out_width * out_height, count);

  // Turns the convolution into one matrix product: a row for each output pixel, a column for each
  // filter weight. Places outside the image are skipped and must count as zero, so this needs a
  // new matrix to start out as zeros.
  matrix patches(before.rows, filters.rows);
  for (long p = 0; p < patches.rows; ++p) {
    for (long k = 0; k < patches.cols; ++k) {
      // The channel runs fastest in `k`, then x, then y. With 3 channels and size 2, k = 10 is
      // channel 1 at x = 1, y = 1 within the filter.
      const long x = p % out_width * stride + k / channels % size - pad;
      const long y = p / out_width * stride + k / channels / size - pad;
      if (x >= 0 && x < width && y >= 0 && y < height)
        patches(p, k) = image(y * width + x, k % channels);
    }
  }

  const auto dense = [](const matrix& a, bool interleaved) {
    const order storage = interleaved ? order::row_major : order::column_major;
    // The routine takes no leading dimensions, so its operands must lie without gaps.
    return operand<float>(a, layout::full(a.rows, a.cols, storage).without_gaps().guarded());
  };
  const int in_format = between(0, 1), out_format = between(0, 1), accumulate = between(0, 1);
  const auto I = dense(image, in_format), F = dense(filters, true), O = dense(before, out_format);
  // The operands were laid out for the true format, so a spoiled one changes only what the routine
  // is told.
  convolution_mm(t.spoiled(in_format), out_format, accumulate, I.data(), width, height, channels,
                 F.data(), count, t.spoiled(size), t.spoiled(pad), stride, O.data(), out_width,
                 out_height);
  // `accumulate` is 0 or 1, so it either drops the old output or adds it once.
  t.judge("convolution", O, patches * filters + accumulate * before);
}

using routine = void (*)();

// The convolution exists for float only, so it is in the draw for every T and runs the same for
// each.
template <class T>
void any_routine() {
  one_of<routine>({scaled_sum<T>, reductions<T>, band_product<T>, self_adjoint_product<T>,
                   general_update<T>, packed_update<T>, triangular_vector<T>, general_multiply<T>,
                   self_adjoint_multiply<T>, rank_k_update<T>, triangular_matrix<T>,
                   convolution})();
}

TEST(Stress, EveryCallGivesTheModelsResultOrReportsAndLeavesItsOutput) {
  constexpr int callers = 4, calls_each = 400;
  const message_sorter sorter;
  // Scatters the refusals by the running count of requests: about one task in ten and one buffer
  // in seven, starting with the very first of each.
  const watch tasks(resource::task, [](long before) { return before * 2654435761 % 1009 < 100; });
  const watch buffers(resource::buffer, [](long before) { return before * 40503 % 1013 < 150; });

  for (const int contexts : {1, 5}) {
    const scoped_contexts restarted(contexts);
    std::vector<std::thread> threads;
    for (int caller = 0; caller < callers; ++caller) {
      // Every caller has a seed of its own, 1000 to 1003 and then 5000 to 5003, so they do not all
      // make the same calls.
      threads.emplace_back([seed = 1000 * contexts + caller] {
        seed_random(seed);
        for (int i = 0; i < calls_each; ++i)
          one_of<routine>({any_routine<float>, any_routine<double>, any_routine<cfloat>,
                           any_routine<cdouble>})();
      });
    }
    // All callers must be done before the scope ends, because its end restarts the runtime.
    for (std::thread& t : threads) t.join();
  }
  // Shows that the requests really passed through the watches; otherwise no refusal would have
  // been tried.
  EXPECT_GT(tasks.requests(), 0);
  EXPECT_GT(buffers.requests(), 0);
}

}  // namespace
}  // namespace zupra::test
