/*
 * A matrix product comes in through the exported wrappers, and calls with bad arguments or nothing
 * to change end in the driver. Small products are computed on the spot by plain loops. Larger ones
 * are described once in a record on the driver's stack, which the launched tasks read through a
 * pointer, each for its own ranges of C. A task first applies beta to its part of C, then has
 * multiply_blocked pack the operands and add the product.
 */
#include "gemm/gemm.h"

#include <memory>

#include "frame/arguments.h"
#include "frame/export.h"
#include "gemm/blocked.h"
#include "kernels/panels.h"
#include "threading/launch.h"

namespace zupra::parallel::blas {

// Untransposed A is added to C column by column, otherwise each element is a dot product down a
// column of A. Both walk A along contiguous memory.
template <class T>
void gemm_serial(char transa, char transb, long m, long n, long k, T alpha, const T* A, long lda,
                 const T* B, long ldb, T beta, T* C, long ldc) {
  const matrix_view a{A, lda}, b{B, ldb};
  const matrix_view c{C, ldc};
  if (is_zero(alpha)) return scale_matrix(m, n, beta, c);

  const auto op_b = [&](long l, long j) {
    return is(transb, 'N') ? b(l, j) : conjugate_if(is(transb, 'C'), b(j, l));
  };
  for (long j = 0; j < n; ++j) {
    if (is(transa, 'N')) {
      scale_matrix(m, 1, beta, c.from(0, j));
      for (long l = 0; l < k; ++l) {
        // A zero in op(B) skips its column of A, so a NaN or infinity there does not reach C. The
        // blocked path has no such test.
        if (is_zero(op_b(l, j))) continue;
        const T factor = mul(alpha, op_b(l, j));
        for (long i = 0; i < m; ++i) c(i, j) = mul_add(factor, a(i, l), c(i, j));
      }
    } else {
      for (long i = 0; i < m; ++i) {
        T sum{};
        for (long l = 0; l < k; ++l)
          sum = mul_add(conjugate_if(is(transa, 'C'), a(l, i)), op_b(l, j), sum);
        // A zero beta must not read C, since a NaN left there would survive the multiplication.
        c(i, j) = is_zero(beta) ? mul(alpha, sum) : mul_add(alpha, sum, mul(beta, c(i, j)));
      }
    }
  }
}

template <class T>
struct gemm_object {
  char transa, transb;
  long m, n, k;
  T alpha;
  const T* A;
  long lda;
  const T* B;
  long ldb;
  T beta;
  T* C;
  long ldc;
  bool a_notrans, b_notrans, a_conj, b_conj;
  // This copy holds a reference for the whole call, so the packers can use the bare pointer.
  std::shared_ptr<kernels::kernel_object<T>> kernel;
};

template <class T>
void gemm_task_body(const gemm_object<T>* record, scratch& area, range rows, range cols) {
  using namespace kernels;
  const gemm_object<T>& r = *record;
  const matrix_view C{r.C, r.ldc};

  // With a zero beta the first depth block overwrites C, if there is one.
  const bool has_product = !is_zero(r.alpha) && r.k > 0;
  // This condition and the overwrite flag passed to multiply_blocked belong together. With k = 0
  // and beta = 0 no block would overwrite C, so the zeros are stored here.
  if (!has_product || !is_zero(r.beta))
    scale_matrix(rows.size(), cols.size(), r.beta, C.from(rows.begin, cols.begin));
  if (!has_product) return;

  // Packs the rows i and the columns j of op(X).
  const auto packer = [&r](panel_packer<T> pack, bool notrans, matrix_view<const T> X) {
    return [=, kernel = r.kernel.get()](range i, range j, T* dst) {
      // The ranges count in op(X), but the panel packers want the stored shape: 8 rows by 256
      // steps of a transposed A are 256 stored rows by 8 columns.
      if (!notrans) std::swap(i, j);
      pack(kernel, X.at(i.begin, j.begin), X.ld, dst, i.size(), j.size());
    };
  };
  const panel_packer<T> pack_a =
      r.a_notrans ? pack_a_panel<T>
                  : (r.a_conj ? pack_a_panel_conj_trans<T> : pack_a_panel_trans<T>);
  const panel_packer<T> pack_b =
      r.b_notrans ? pack_b_panel<T>
                  : (r.b_conj ? pack_b_panel_conj_trans<T> : pack_b_panel_trans<T>);
  multiply_blocked(*r.kernel, area, rows, cols, r.k, r.alpha,
                   packer(pack_a, r.a_notrans, {r.A, r.lda}),
                   packer(pack_b, r.b_notrans, {r.B, r.ldb}), C, is_zero(r.beta));
}

template <class T>
void gemm_task_run(const task_object<gemm_object<T>>& task, scratch& area) {
  gemm_task_body(task.record, area, task.first(), task.second());
}
ZUPRA_TASK_TYPE(gemm_object, gemm_task_run)

template <class T>
void gemm_driver(char transa, char transb, long m, long n, long k, T alpha, const T* A, long lda,
                 const T* B, long ldb, T beta, T* C, long ldc) {
  const bool a_notrans = is(transa, 'N'), b_notrans = is(transb, 'N');
  // Each number is the argument's position in the call. A leading dimension must cover the stored
  // rows, and be at least 1 even when there are none.
  if (rejected("GEMM ", {{!is_trans(transa), 1},
                         {!is_trans(transb), 2},
                         {m < 0, 3},
                         {n < 0, 4},
                         {k < 0, 5},
                         {lda < MAX(1, a_notrans ? m : k), 8},
                         {ldb < MAX(1, b_notrans ? k : n), 10},
                         {ldc < MAX(1, m), 13}}))
    return;
  // With k = 0 and beta = 2 the call goes on, because C still has to be scaled.
  if (m == 0 || n == 0 || ((is_zero(alpha) || k == 0) && is_one(beta))) return;
  if (is_small(m, n, k))
    return gemm_serial(transa, transb, m, n, k, alpha, A, lda, B, ldb, beta, C, ldc);

  const bool a_conj = is(transa, 'C'), b_conj = is(transb, 'C');
  // Filled by position, so the order must match the fields of gemm_object.
  gemm_object<T> record{transa, transb,    m,         n,      k,      alpha,
                        A,      lda,       B,         ldb,    beta,   C,
                        ldc,    a_notrans, b_notrans, a_conj, b_conj, get_kernel<T>()};
  const long MR = record.kernel->MR, NR = record.kernel->NR;
  // With MR = 8, m = 33 is split by rows and m = 32 by columns. Steps of MR or NR keep tiles
  // whole, as a cut tile takes the detour through the scratch.
  if (m > 4 * MR)
    launch_tasks_2d(m, MR, n, n, &record);
  else
    launch_tasks_2d(m, m, n, NR, &record);
}

// The header only declares the driver, so other sources link to the instantiation made here for
// each element type.
#define ZUPRA_GEMM(name, NAME, T)                                                                \
  template decltype(gemm_driver<T>) gemm_driver<T>;                                              \
  ZUPRA_EXPORT void name(const char* transa, const char* transb, const long* m, const long* n,   \
                         const long* k, const T* alpha, const T* A, const long* lda, const T* B, \
                         const long* ldb, const T* beta, T* C, const long* ldc) {                \
    gemm_driver(*transa, *transb, *m, *n, *k, *alpha, A, *lda, B, *ldb, *beta, C, *ldc);         \
  }                                                                                              \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_GEMM(sgemm, SGEMM, float)
ZUPRA_GEMM(dgemm, DGEMM, double)
ZUPRA_GEMM(cgemm, CGEMM, cfloat)
ZUPRA_GEMM(zgemm, ZGEMM, cdouble)

}  // namespace zupra::parallel::blas
