// SYR2K and HER2K. A task owns a diagonal block of C and the strip of the triangle beside it.

#include "frame/export.h"
#include "level3/blocks.h"
#include "level3/level3.h"
#include "level3/update.h"

namespace zupra::parallel::blas {

// S, the type of beta, is real for HER2K.
template <class T, class Kind = symmetric, class S = T>
void syr2k_serial(char uplo, char trans, long n, long k, T alpha, const T* A, long lda, const T* B,
                  long ldb, S beta, T* C, long ldc) {
  const updated_triangle<Kind, T> triangle{is(uplo, 'U'), n, {C, ldc}};
  const matrix_view a{A, lda}, b{B, ldb};

  // Serves trans 'N', where triangle.update has already scaled C by beta and loaded column j into
  // c[j]. That is why beta does not appear here: applying it again would scale C twice.
  const auto add_outer_products = [&](lanes<T>* c, range lines, range columns) {
    // One step l of both factors for the same rows, fetched together because each column's update
    // needs the two side by side.
    struct both {
      lanes<T> a, b;
    };
    const bundle<const T> source_a(false, a, lines), source_b(false, b, lines);
    accumulate<both>(
        c, columns, k,
        [&](long l, both& x) {
          source_a.load(l, x.a);
          source_b.load(l, x.b);
        },
        [&](lanes<T>& sum, long j, long l, const both& x) {
          // A step is skipped when both factors are zero in row j, so an infinity or NaN elsewhere
          // in column l does not reach column j through a product with zero. If just one is zero,
          // both terms are still added.
          if (is_zero(a(j, l)) && is_zero(b(j, l))) return;
          // Lane i gains a(i, l) * alpha * mirror(b(j, l)) + b(i, l) * mirror(alpha * a(j, l)).
          // For HER2K mirror conjugates, and the second factor conjugates alpha along with a: with
          // alpha = 2i and a(j, l) = 3 it is -6i, not 6i.
          const T first = mul(alpha, Kind::mirror(b(j, l)));
          const T second = Kind::mirror(mul(alpha, a(j, l)));
          sum = sum + (x.a * first).plus(x.b, second);
        });
  };

  // Serves the transposed cases, where C has not been scaled beforehand, so beta is applied here
  // as each column is stored.
  const auto add_inner_products = [&](lanes<T>* first, range lines, range columns) {
    // The buffer has room for 2n lanes, as requested by the 2 passed to triangle.update. Column j
    // keeps A against B at first[j] and B against A at first[n + j], so the two sums never
    // overlap.
    lanes<T>* const second = first + n;
    inner_products<Kind>(first, lines, columns, k, a, b);
    inner_products<Kind>(second, lines, columns, k, b, a);
    const T mirrored = Kind::mirror(alpha);
    for (long j = columns.begin; j < columns.end; ++j) {
      // With beta zero C is written without being read, so a NaN or an unset value in it cannot
      // survive as 0 * NaN.
      if (is_zero(beta)) {
        triangle.store(lines, j, (alpha * first[j]).plus(mirrored, second[j]));
        continue;
      }
      lanes<T> c;
      triangle.load(lines, j, c);
      triangle.store(lines, j, (beta * c).plus(alpha, first[j]).plus(mirrored, second[j]));

      // A Hermitian diagonal element sums its two products first.
      const long i = j - lines.begin;
      // Lane i of column j is the diagonal when j falls within the bundle: for lines [8, 16) and j
      // = 10 it is lane 2. This replaces the element stored just above, where beta * c was the
      // first operand, because the order of additions affects rounding. The subtraction can be
      // negative or pass the end for columns beside the bundle, hence both bounds.
      if (Kind::conjugates && i >= 0 && i < lines.size())
        triangle.C(j, j) =
            mul(beta, c[i]) + mul_add(mirrored, second[j][i], mul(alpha, first[j][i]));
    }
  };

  // The update walks the bundles, picks one of the two functions by trans, and finally clears the
  // imaginary parts of the diagonal for HER2K.
  triangle.update(trans, beta, 2, add_outer_products, add_inner_products);
}

template <class T>
constexpr auto her2k_serial = syr2k_serial<T, hermitian, real_of<T>>;

template <class T, class S>
struct rank_2k_arguments {
  // The drivers fill these fields by position, so their order must stay that of the argument list.
  // Tasks read the record through a pointer, and n and the matrix pointers describe the whole
  // problem, not one block.
  char uplo, trans;
  long n, k;
  T alpha;
  const T* A;
  long lda;
  const T* B;
  long ldb;
  S beta;
  T* C;
  long ldc;
};

// A type of its own, because the record's type is what selects the task type and its run function.
template <class T>
struct syr2k_object : rank_2k_arguments<T, T> {};

template <class T, class R>
struct her2k_object : rank_2k_arguments<T, R> {};

template <class Kind, class Serial, class T, class S>
void syr2k_task_body(Serial serial, const rank_2k_arguments<T, S>& r, range block) {
  // The diagonal block is a smaller problem of the same kind. For block [64, 128) it has order 64,
  // starts at C(64, 64), and uses rows 64 onwards of the factors, which are columns of A and B
  // when trans is not 'N'.
  serial(r.uplo, r.trans, block.size(), r.k, r.alpha, factor_row(r.trans, r.A, r.lda, block.begin),
         r.lda, factor_row(r.trans, r.B, r.ldb, block.begin), r.ldb, r.beta,
         matrix_view{r.C, r.ldc}.at(block.begin, block.begin), r.ldc);
  // The two products of the strip are added one after the other. Beta goes with the first alone
  // and the second uses 1, since passing beta twice would scale the strip by its square. The
  // second swaps A and B and mirrors alpha, matching the two terms of the serial loops.
  update_strip<Kind>(r, block, r.alpha, r.A, r.lda, r.B, r.ldb, T(r.beta));
  update_strip<Kind>(r, block, Kind::mirror(r.alpha), r.B, r.ldb, r.A, r.lda, T(1));
}

template <class T>
void syr2k_task_run(const task_object<syr2k_object<T>>& task, scratch&) {
  syr2k_task_body<symmetric>(syr2k_serial<T>, *task.record, task.first());
}
ZUPRA_TASK_TYPE(syr2k_object, syr2k_task_run)

template <class T, class R>
void her2k_task_run(const task_object<her2k_object<T, R>>& task, scratch&) {
  syr2k_task_body<hermitian>(her2k_serial<T>, *task.record, task.first());
}
ZUPRA_TASK_TYPE(her2k_object, her2k_task_run)

template <class Kind, class T, class Serial, class X>
void run_rank_2k(const char* name, Serial serial, X r) {
  // A and B are n x k for trans 'N' and k x n otherwise, which sets the smallest leading dimension
  // they may have.
  const long rows = is(r.trans, 'N') ? r.n : r.k;
  // Each number is the position of the argument in the exported routine, counted from 1: ldb is
  // the ninth and ldc the twelfth. Leading dimensions must be at least 1 even when the matrix is
  // empty.
  if (rejected(name, {{!is_uplo(r.uplo), 1},
                      {!is_update_trans<Kind>(r.trans), 2},
                      {r.n < 0, 3},
                      {r.k < 0, 4},
                      {r.lda < MAX(1, rows), 7},
                      {r.ldb < MAX(1, rows), 9},
                      {r.ldc < MAX(1, r.n), 12}}))
    return;
  const bool no_product = is_zero(r.alpha) || r.k == 0;
  // Nothing would change, so C is not touched at all, not even the imaginary parts of a Hermitian
  // diagonal, which scaling would clear.
  if (r.n == 0 || (no_product && is_one(r.beta))) return;
  // A and B are not read on this path, so their contents cannot affect C when alpha is zero.
  if (no_product)
    return updated_triangle<Kind, T>{is(r.uplo, 'U'), r.n, {r.C, r.ldc}}.scale(r.beta);
  if (is_small(r.n, r.k))
    return serial(r.uplo, r.trans, r.n, r.k, r.alpha, r.A, r.lda, r.B, r.ldb, r.beta, r.C, r.ldc);

  // The record is this function's own copy, and the tasks point at it, so the launch has to wait
  // for them before this frame ends.
  launch_blocks(r.n, update_block_size, block_in::first, r.k, &r);
}

template <class T>
void syr2k_driver(char uplo, char trans, long n, long k, T alpha, const T* A, long lda, const T* B,
                  long ldb, T beta, T* C, long ldc) {
  // The inner braces fill the base rank_2k_arguments and the outer ones the derived record, which
  // adds no fields.
  run_rank_2k<symmetric, T>(
      "SYR2K ", syr2k_serial<T>,
      syr2k_object<T>{{uplo, trans, n, k, alpha, A, lda, B, ldb, beta, C, ldc}});
}

template <class T>
void her2k_driver(char uplo, char trans, long n, long k, T alpha, const T* A, long lda, const T* B,
                  long ldb, real_of<T> beta, T* C, long ldc) {
  run_rank_2k<hermitian, T>(
      "HER2K ", her2k_serial<T>,
      her2k_object<T, real_of<T>>{{uplo, trans, n, k, alpha, A, lda, B, ldb, beta, C, ldc}});
}

// T is the element type and S the type of beta, which differ for HER2K. The explicit instantiation
// takes its signature from decltype, so one macro fits both drivers. Scalars arrive by pointer, as
// Fortran passes them, and are read before the driver starts.
#define ZUPRA_SYR2K(name, NAME, driver, T, S)                                                      \
  template decltype(driver<T>) driver<T>;                                                          \
  ZUPRA_EXPORT void name(const char* uplo, const char* trans, const long* n, const long* k,        \
                         const T* alpha, const T* A, const long* lda, const T* B, const long* ldb, \
                         const S* beta, T* C, const long* ldc) {                                   \
    driver(*uplo, *trans, *n, *k, *alpha, A, *lda, B, *ldb, *beta, C, *ldc);                       \
  }                                                                                                \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_SYR2K(ssyr2k, SSYR2K, syr2k_driver, float, float)
ZUPRA_SYR2K(dsyr2k, DSYR2K, syr2k_driver, double, double)
ZUPRA_SYR2K(csyr2k, CSYR2K, syr2k_driver, cfloat, cfloat)
ZUPRA_SYR2K(zsyr2k, ZSYR2K, syr2k_driver, cdouble, cdouble)
ZUPRA_SYR2K(cher2k, CHER2K, her2k_driver, cfloat, float)
ZUPRA_SYR2K(zher2k, ZHER2K, her2k_driver, cdouble, double)

}  // namespace zupra::parallel::blas
