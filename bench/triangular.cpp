// A solve launches one nested group per column, so against a plain loop it measures the runtime.
// The products are measured against GEMV.

#include "triangular/triangular.h"

#include "bench.h"
#include "level2.h"

namespace zupra::bench {
namespace {

using namespace parallel::blas;

constexpr long n = 1920;

using routine = void (*)(char uplo, char trans, const double* A, double* x);

// Every call starts from the same x. The work is GEMV's, so that the ratios are those of the times.
measurement on_triangle(const std::string& name, char uplo, char trans, routine run) {
  // The same number of bytes as `gemv_measurement` uses for this n.
  return {name + " " + uplo + trans, 1.0 * sizeof(double) * n * n, [=] {
            // Off-diagonal values stay within 1/1920, so those of a row add up to less than the
            // unit diagonal, and results keep a moderate size.
            std::vector<double> A = random_values<double>(n * n, 1.0 / n);
            for (long j = 0; j < n; ++j) A[j + j * n] = 1;
            return [=, b = random_values<double>(n), x = std::vector<double>()]() mutable {
              // The first call allocates x and later ones reuse it. The copy is part of the timed
              // work.
              x = b;
              run(uplo, trans, A.data(), x.data());
            };
          }};
}

void plain_solve(char uplo, char trans, const double* A, double* x) {
  // Lower 'N' and upper 'T' start at the first unknown, the other two at the last.
  const bool upper = uplo == 'U', forwards = upper != (trans == 'N');
  for (long step = 0; step < n; ++step) {
    const long j = forwards ? step : n - 1 - step;
    // Rows of column j off the diagonal: above it for an upper triangle, below it for a lower one.
    const long begin = upper ? 0 : j + 1, end = upper ? j : n;
    const double* const column = A + j * n;
    if (trans == 'N') {
      // Solves for x[j], then subtracts its share from the unknowns still to come. The division
      // must come first, as the factor uses its result.
      const double factor = -(x[j] /= column[j]);
      for (long i = begin; i < end; ++i) x[i] = std::fma(factor, column[i], x[i]);
    } else {
      // A transposed solve gathers the finished unknowns into a dot product instead.
      double sum = 0;
      if (upper)
        for (long i = begin; i < end; ++i) sum = std::fma(column[i], x[i], sum);
      else
        for (long i = end; i-- > begin;) sum = std::fma(column[i], x[i], sum);
      x[j] = (x[j] - sum) / column[j];
    }
  }
}

void solve(char uplo, char trans, const double* A, double* x) {
  trsv_driver(uplo, trans, 'N', n, A, n, x, 1);
}

void full_product(char uplo, char trans, const double* A, double* x) {
  trmv_driver(uplo, trans, 'N', n, A, n, x, 1);
}

void packed_product(char uplo, char trans, const double* A, double* x) {
  tpmv_driver(uplo, trans, 'N', n, A, x, 1);
}

const goals triangular_goals([] {
  // Allows 1.5 times the time of GEMV, although only a triangle is multiplied.
  const figure products{"DTRMV, DTPMV 1920", "DGEMV", 1 / 1.5};
  for (const char trans : {'N', 'T'}) {
    for (const char uplo : {'U', 'L'}) {
      // Both triangles get the same name for a given `trans`, so GEMV is measured once for the
      // two.
      const measurement gemv = gemv_measurement<double>(trans, n);
      goal({"DTRSV 1920", "a plain loop", 1 / 5.0}, on_triangle("DTRSV", uplo, trans, solve),
           on_triangle("plain solve", uplo, trans, plain_solve));
      goal(products, on_triangle("DTRMV", uplo, trans, full_product), gemv);
      goal(products, on_triangle("DTPMV", uplo, trans, packed_product), gemv);
    }
  }
});

}  // namespace
}  // namespace zupra::bench
