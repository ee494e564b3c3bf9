// SYMM and HEMM. A task owns a block of rows of C if A is on the left, else a block of columns.

#include "frame/arguments.h"
#include "frame/export.h"
#include "frame/storage.h"
#include "gemm/gemm.h"
#include "level3/blocks.h"
#include "level3/lanes.h"
#include "level3/level3.h"

namespace zupra::parallel::blas {
namespace {

constexpr long block_size = 128;

// The two loop nests stay out of line: deep inside their caller, GCC takes them for cold and does
// not vectorise them.

// C := alpha A B + beta C for some columns of C; b holds those of B, and `scaled` alpha times them.
// Row i of A is its stored column i, which gives a sum, and one element of each other stored
// column. Those are added one by one, outwards from the diagonal.
template <class Kind, class T>
[[gnu::noinline]] void multiply_left(full_triangle<const T> a, T alpha, const lanes<T>* b,
                                     const lanes<T>* scaled, T beta, bundle<T> C) {
  const matrix_view A{a.A, a.lda};
  for (long i = 0; i < a.n; ++i) {
    const range stored = a.column(i).rows;
    lanes<T> old, sum = T();
    if (!is_zero(beta)) C.load(i, old);
    for (long k = stored.begin; k < stored.end; ++k) sum = sum.plus(b[k], Kind::mirror(A(k, i)));

    const auto diagonal = Kind::diagonal(A(i, i));
    lanes<T> c = is_zero(beta) ? scaled[i] * diagonal : (beta * old).plus(scaled[i], diagonal);
    c = c.plus(alpha, sum);
    const long step = a.upper ? 1 : -1, end = a.upper ? a.n : -1;
    for (long k = i + step; k != end; k += step) c = c.plus(scaled[k], A(i, k));
    C.store(i, c);
  }
}

// C := alpha B A + beta C for some rows of C; b holds those of B.
template <class Kind, class T>
[[gnu::noinline]] void multiply_right(full_triangle<const T> a, T alpha, const lanes<T>* b, T beta,
                                      bundle<T> C) {
  const matrix_view A{a.A, a.lda};
  for (long j = 0; j < a.n; ++j) {
    lanes<T> old;
    if (!is_zero(beta)) C.load(j, old);

    const T diagonal = mul(alpha, Kind::diagonal(A(j, j)));
    lanes<T> c = is_zero(beta) ? diagonal * b[j] : (beta * old).plus(diagonal, b[j]);
    const auto element = [&](long k, bool stored) {
      return stored ? A(k, j) : Kind::mirror(A(j, k));
    };
    for (long k = 0; k < j; ++k) c = c.plus(mul(alpha, element(k, a.upper)), b[k]);
    for (long k = j + 1; k < a.n; ++k) c = c.plus(mul(alpha, element(k, !a.upper)), b[k]);
    C.store(j, c);
  }
}

}  // namespace

template <class T, class Kind = symmetric>
void symm_serial(char side, char uplo, long m, long n, T alpha, const T* A, long lda, const T* B,
                 long ldb, T beta, T* C, long ldc) {
  const bool left = is(side, 'L');
  const full_triangle<const T> a{is(uplo, 'U'), left ? m : n, A, lda};
  with_lanes<T>(left ? 2 * a.n : a.n, [&](lanes<T>* b) {
    for_each_bundle<T>(left ? n : m, [&](range lines) {
      const bundle<const T> source(left, {B, ldb}, lines);
      const bundle<T> result(left, {C, ldc}, lines);
      for (long k = 0; k < a.n; ++k) source.load(k, b[k]);
      if (!left) return multiply_right<Kind>(a, alpha, b, beta, result);

      lanes<T>* const scaled = b + a.n;
      for (long k = 0; k < a.n; ++k) scaled[k] = alpha * b[k];
      multiply_left<Kind>(a, alpha, b, scaled, beta, result);
    });
  });
}

template <class T>
constexpr auto hemm_serial = symm_serial<T, hermitian>;

template <class T>
struct symm_object {
  char side, uplo;
  long m, n;
  T alpha;
  const T* A;
  long lda;
  const T* B;
  long ldb;
  T beta;
  T* C;
  long ldc;
  bool side_left = is(side, 'L'), uplo_upper = is(uplo, 'U');
};

template <class T>
struct hemm_object : symm_object<T> {};

// The diagonal block applies beta. The strips of A before and after it are then added, each as it
// is stored or through `trans`.
template <class T, class Serial>
void symm_task_body(Serial serial, char trans, const symm_object<T>& r, range rows, range cols) {
  const matrix_view A{r.A, r.lda}, B{r.B, r.ldb};
  T* const C = matrix_view{r.C, r.ldc}.at(rows.begin, cols.begin);
  const long m = rows.size(), n = cols.size();
  const auto [begin, end] = r.side_left ? rows : cols;
  serial(r.side, r.uplo, m, n, r.alpha, A.at(begin, begin), r.lda, B.at(rows.begin, cols.begin),
         r.ldb, r.beta, C, r.ldc);

  for (const range strip : {range{0, begin}, range{end, r.side_left ? r.m : r.n}}) {
    if (strip.empty()) continue;
    const bool in_columns = (strip.begin < begin) == r.uplo_upper;  // of the block, or in its rows
    const T* const stored = in_columns ? A.at(strip.begin, begin) : A.at(begin, strip.begin);
    if (r.side_left)
      gemm_driver<T>(in_columns ? trans : 'N', 'N', m, n, strip.size(), r.alpha, stored, r.lda,
                     B.at(strip.begin, 0), r.ldb, 1, C, r.ldc);
    else
      gemm_driver<T>('N', in_columns ? 'N' : trans, m, n, strip.size(), r.alpha,
                     B.at(0, strip.begin), r.ldb, stored, r.lda, 1, C, r.ldc);
  }
}

template <class T>
void symm_task_run(const task_object<symm_object<T>>& task, scratch&) {
  symm_task_body(symm_serial<T>, symmetric::trans, *task.record, task.first(), task.second());
}
ZUPRA_TASK_TYPE(symm_object, symm_task_run)

template <class T>
void hemm_task_run(const task_object<hemm_object<T>>& task, scratch&) {
  symm_task_body(hemm_serial<T>, hermitian::trans, *task.record, task.first(), task.second());
}
ZUPRA_TASK_TYPE(hemm_object, hemm_task_run)

template <class Serial, class X>
void run_product(const char* name, Serial serial, X r) {
  const long order = r.side_left ? r.m : r.n;
  if (rejected(name, {{!is_side(r.side), 1},
                      {!is_uplo(r.uplo), 2},
                      {r.m < 0, 3},
                      {r.n < 0, 4},
                      {r.lda < MAX(1, order), 7},
                      {r.ldb < MAX(1, r.m), 9},
                      {r.ldc < MAX(1, r.m), 12}}))
    return;
  if (r.m == 0 || r.n == 0) return;
  if (is_zero(r.alpha)) return scale_matrix(r.m, r.n, r.beta, matrix_view{r.C, r.ldc});
  if (is_small(r.m, r.n))
    return serial(r.side, r.uplo, r.m, r.n, r.alpha, r.A, r.lda, r.B, r.ldb, r.beta, r.C, r.ldc);

  if (r.side_left)
    launch_blocks(r.m, block_size, block_in::first, r.n, &r);
  else
    launch_blocks(r.n, block_size, block_in::second, r.m, &r);
}

template <class T>
void symm_driver(char side, char uplo, long m, long n, T alpha, const T* A, long lda, const T* B,
                 long ldb, T beta, T* C, long ldc) {
  run_product("SYMM ", symm_serial<T>,
              symm_object<T>{side, uplo, m, n, alpha, A, lda, B, ldb, beta, C, ldc});
}

template <class T>
void hemm_driver(char side, char uplo, long m, long n, T alpha, const T* A, long lda, const T* B,
                 long ldb, T beta, T* C, long ldc) {
  run_product("HEMM ", hemm_serial<T>,
              hemm_object<T>{{side, uplo, m, n, alpha, A, lda, B, ldb, beta, C, ldc}});
}

#define ZUPRA_SYMM(name, NAME, driver, T)                                                          \
  template decltype(driver<T>) driver<T>;                                                          \
  ZUPRA_EXPORT void name(const char* side, const char* uplo, const long* m, const long* n,         \
                         const T* alpha, const T* A, const long* lda, const T* B, const long* ldb, \
                         const T* beta, T* C, const long* ldc) {                                   \
    driver(*side, *uplo, *m, *n, *alpha, A, *lda, B, *ldb, *beta, C, *ldc);                        \
  }                                                                                                \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_SYMM(ssymm, SSYMM, symm_driver, float)
ZUPRA_SYMM(dsymm, DSYMM, symm_driver, double)
ZUPRA_SYMM(csymm, CSYMM, symm_driver, cfloat)
ZUPRA_SYMM(zsymm, ZSYMM, symm_driver, cdouble)
ZUPRA_SYMM(chemm, CHEMM, hemm_driver, cfloat)
ZUPRA_SYMM(zhemm, ZHEMM, hemm_driver, cdouble)

}  // namespace zupra::parallel::blas
