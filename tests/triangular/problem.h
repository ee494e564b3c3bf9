// One description of a call, for all 24 routines.
#pragma once

#include <cctype>

#include "support/harness.h"

namespace zupra::test {

// Describes one triangular product or solve and carries it from parameters to verdict.
// for_each_problem builds 36 problems, from 2 jobs, 3 storage forms, 2 triangles and 3
// transpositions, and hands each to a test. A trial made from a problem draws a random factor and
// computes op(A) times it: a product must turn the factor into that result, and a solve must turn
// the result back. The call overwrites x, so use a trial once, through either run() or succeeds().
enum class job { multiply, solve };
constexpr job jobs[] = {job::multiply, job::solve};

// The second letter of the routines' names.
enum class form : char { full = 'R', packed = 'P', band = 'B' };
constexpr form forms[] = {form::full, form::packed, form::band};

struct problem {
  job what;
  form storage;
  char uplo, trans, diag;
  long n, k;  // k is at least n - 1 unless the storage is a band
  long incx;

  std::string routine() const {
    // A band solve gives "TBSV", a packed product "TPMV".
    return std::string{'T', char(storage), what == job::solve ? 'S' : 'M', 'V'};
  }
  std::string name() const { return words(routine(), uplo, trans, diag, n, k, incx); }

  layout matrix_layout() const {
    return (storage == form::full     ? layout::triangle(uplo, n)
            : storage == form::packed ? layout::packed(uplo, n)
                                      : layout::band_triangle(uplo, n, k))
        .with_diag(diag);
  }

  // lda is ignored for packed storage, and only a band passes k on.
  template <class T>
  void run(const T* A, long lda, T* x) const {
    const bool solve = what == job::solve;
    if (storage == form::full)
      call(solve ? pick<T>(strsv, dtrsv, ctrsv, ztrsv) : pick<T>(strmv, dtrmv, ctrmv, ztrmv), uplo,
           trans, diag, n, A, lda, x, incx);
    else if (storage == form::packed)
      call(solve ? pick<T>(stpsv, dtpsv, ctpsv, ztpsv) : pick<T>(stpmv, dtpmv, ctpmv, ztpmv), uplo,
           trans, diag, n, A, x, incx);
    else
      call(solve ? pick<T>(stbsv, dtbsv, ctbsv, ztbsv) : pick<T>(stbmv, dtbmv, ctbmv, ztbmv), uplo,
           trans, diag, n, k, A, lda, x, incx);
  }
};

// Calls test(problem) for both jobs and every storage form, triangle and transposition.
template <class Test>
void for_each_problem(char diag, long n, long k, long incx, Test test) {
  for (const job what : jobs) {
    for (const form storage : forms) {
      for (const char uplo : {'U', 'L'}) {
        for (const char trans : {'N', 'T', 'C'}) {
          // With n = 30 and k = 12, a band keeps 12, while the other forms get 30, which covers
          // the 29 diagonals beside the main one.
          const problem p{what, storage, uplo, trans, diag, n, storage == form::band ? k : n, incx};
          SCOPED_TRACE(p.name());
          test(p);
        }
      }
    }
  }
}

// Random operands for a problem, and the result that the model expects.
template <class T>
class trial {
 public:
  explicit trial(const problem& p)
      : p_(p),
        a_(triangular(p.uplo, p.diag,
                      banded(invertible(random<T>(p.n, p.n), is_complex<T>), p.k, p.k))),
        factor_(random<T>(p.n)),
        product_(op(p.trans, a_) * factor_),
        A(a_, p.matrix_layout()),
        X(p.what == job::solve ? product_ : factor_, p.incx) {}

  void run() const { p_.run(A.data(), A.ld(), X.data()); }

  testing::AssertionResult succeeds() const {
    run();
    return X.holds(p_.what == job::solve ? factor_ : product_) << " in " << p_.name();
  }

 private:
  problem p_;
  matrix a_, factor_, product_;

 public:
  // Declared after the matrices, because members are initialized in order of declaration and both
  // operands are built from them.
  const operand<T> A, X;
};

}  // namespace zupra::test
