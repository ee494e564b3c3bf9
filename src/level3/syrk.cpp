// SYRK and HERK. A task owns a diagonal block of C and the strip of the triangle beside it.

#include "frame/export.h"
#include "level3/blocks.h"
#include "level3/level3.h"
#include "level3/update.h"

namespace zupra::parallel::blas {

// S, the type of the scalars, is real for HERK.
template <class T, class Kind = symmetric, class S = T>
void syrk_serial(char uplo, char trans, long n, long k, S alpha, const T* A, long lda, S beta, T* C,
                 long ldc) {
  const updated_triangle<Kind, T> triangle{is(uplo, 'U'), n, {C, ldc}};
  const matrix_view a{A, lda};

  // For trans 'N', c[j] arrives holding beta times column j, and each step l adds alpha *
  // mirror(a(j, l)) times column l of A. Only the rows in `lines` are handled in one call.
  const auto add_outer_products = [&](lanes<T>* c, range lines, range columns) {
    const bundle<const T> source(false, a, lines);
    accumulate<lanes<T>>(
        c, columns, k, [&](long l, lanes<T>& x) { source.load(l, x); },
        [&](lanes<T>& sum, long j, long l, const lanes<T>& x) {
          // A zero in row j skips the whole step for column j, so an infinity or NaN elsewhere in
          // column l of A is not multiplied by it.
          if (!is_zero(a(j, l))) sum = sum.plus(mul(alpha, Kind::mirror(a(j, l))), x);
        });
  };

  // For the transposed cases, lane i of sums[j] becomes the product of columns i and j of A, the
  // first one conjugated for HERK. C is still unscaled, so beta is applied here.
  const auto add_inner_products = [&](lanes<T>* sums, range lines, range columns) {
    inner_products<Kind>(sums, lines, columns, k, a, a);
    for (long j = columns.begin; j < columns.end; ++j) {
      lanes<T> c;
      // C is not loaded when beta is zero, so whatever it held, NaN included, is overwritten
      // rather than multiplied.
      if (is_zero(beta)) {
        c = alpha * sums[j];
      } else {
        triangle.load(lines, j, c);
        c = (beta * c).plus(alpha, sums[j]);
      }
      // Store writes only the lanes inside the triangle, so a bundle that crosses the diagonal
      // leaves the opposite triangle as it was.
      triangle.store(lines, j, c);
    }
  };

  // One lane of sums per column is enough here, since A is multiplied by itself. For trans 'N'
  // this call scales C by beta before the outer products are added.
  triangle.update(trans, beta, 1, add_outer_products, add_inner_products);
}

// Both alpha and beta are real here, which keeps the updated matrix Hermitian.
template <class T>
constexpr auto herk_serial = syrk_serial<T, hermitian, real_of<T>>;

template <class T, class S>
struct rank_k_arguments {
  // Filled by position in the drivers, so the order of the fields must match the argument list. S
  // covers both scalars.
  char uplo, trans;
  long n, k;
  S alpha;
  const T* A;
  long lda;
  S beta;
  T* C;
  long ldc;
};

template <class T>
struct syrk_object : rank_k_arguments<T, T> {};

template <class T, class R>
struct herk_object : rank_k_arguments<T, R> {};

template <class Kind, class Serial, class T, class S>
void syrk_task_body(Serial serial, const rank_k_arguments<T, S>& r, range block) {
  // Handles the block on the diagonal as a problem of order block.size(). For block [64, 128), C
  // starts at (64, 64) and A at row 64, or at column 64 when trans is not 'N'.
  serial(r.uplo, r.trans, block.size(), r.k, r.alpha, factor_row(r.trans, r.A, r.lda, block.begin),
         r.lda, r.beta, matrix_view{r.C, r.ldc}.at(block.begin, block.begin), r.ldc);
  // The strip is a full rectangle, so a general product does it, with A as both factors. Its
  // scalars have the element type, hence the conversion of HERK's real alpha and beta. Strip and
  // diagonal block do not overlap, so each element of C gets beta once.
  update_strip<Kind>(r, block, T(r.alpha), r.A, r.lda, r.A, r.lda, T(r.beta));
}

template <class T>
void syrk_task_run(const task_object<syrk_object<T>>& task, scratch&) {
  syrk_task_body<symmetric>(syrk_serial<T>, *task.record, task.first());
}
ZUPRA_TASK_TYPE(syrk_object, syrk_task_run)

template <class T, class R>
void herk_task_run(const task_object<herk_object<T, R>>& task, scratch&) {
  syrk_task_body<hermitian>(herk_serial<T>, *task.record, task.first());
}
ZUPRA_TASK_TYPE(herk_object, herk_task_run)

template <class Kind, class T, class Serial, class X>
void run_rank_k(const char* name, Serial serial, X r) {
  // The numbers are argument positions from 1, so ldc is the tenth. HERK rejects trans 'T', while
  // SYRK accepts 'C' and treats it as a transpose. A has n rows for 'N' and k otherwise, which
  // decides the bound on lda.
  if (rejected(name, {{!is_uplo(r.uplo), 1},
                      {!is_update_trans<Kind>(r.trans), 2},
                      {r.n < 0, 3},
                      {r.k < 0, 4},
                      {r.lda < MAX(1, is(r.trans, 'N') ? r.n : r.k), 7},
                      {r.ldc < MAX(1, r.n), 10}}))
    return;
  // Either condition makes the product vanish: alpha zero, or k zero, where there is nothing to
  // sum.
  const bool no_product = is_zero(r.alpha) || r.k == 0;
  // With beta one as well, C keeps its values and is not written.
  if (r.n == 0 || (no_product && is_one(r.beta))) return;
  // Scaling alone is left, so A is never read. For HERK this also makes the diagonal real.
  if (no_product)
    return updated_triangle<Kind, T>{is(r.uplo, 'U'), r.n, {r.C, r.ldc}}.scale(r.beta);
  // A small problem runs on the calling thread with the same serial routine that the tasks use for
  // their diagonal blocks.
  if (is_small(r.n, r.k))
    return serial(r.uplo, r.trans, r.n, r.k, r.alpha, r.A, r.lda, r.beta, r.C, r.ldc);

  // Tasks receive the address of this local copy, so it must outlive them: the launch may not
  // return while one is running.
  launch_blocks(r.n, update_block_size, block_in::first, r.k, &r);
}

template <class T>
void syrk_driver(char uplo, char trans, long n, long k, T alpha, const T* A, long lda, T beta, T* C,
                 long ldc) {
  run_rank_k<symmetric, T>("SYRK ", syrk_serial<T>,
                           syrk_object<T>{{uplo, trans, n, k, alpha, A, lda, beta, C, ldc}});
}

template <class T>
void herk_driver(char uplo, char trans, long n, long k, real_of<T> alpha, const T* A, long lda,
                 real_of<T> beta, T* C, long ldc) {
  // Real scalars are stored as they are in the record and become complex only for the strip.
  run_rank_k<hermitian, T>(
      "HERK ", herk_serial<T>,
      herk_object<T, real_of<T>>{{uplo, trans, n, k, alpha, A, lda, beta, C, ldc}});
}

// S is the type of both alpha and beta, real for HERK. The decltype line instantiates the driver
// without repeating its parameters.
#define ZUPRA_SYRK(name, NAME, driver, T, S)                                                \
  template decltype(driver<T>) driver<T>;                                                   \
  ZUPRA_EXPORT void name(const char* uplo, const char* trans, const long* n, const long* k, \
                         const S* alpha, const T* A, const long* lda, const S* beta, T* C,  \
                         const long* ldc) {                                                 \
    driver(*uplo, *trans, *n, *k, *alpha, A, *lda, *beta, C, *ldc);                         \
  }                                                                                         \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_SYRK(ssyrk, SSYRK, syrk_driver, float, float)
ZUPRA_SYRK(dsyrk, DSYRK, syrk_driver, double, double)
ZUPRA_SYRK(csyrk, CSYRK, syrk_driver, cfloat, cfloat)
ZUPRA_SYRK(zsyrk, ZSYRK, syrk_driver, cdouble, cdouble)
ZUPRA_SYRK(cherk, CHERK, herk_driver, cfloat, float)
ZUPRA_SYRK(zherk, ZHERK, herk_driver, cdouble, double)

}  // namespace zupra::parallel::blas
