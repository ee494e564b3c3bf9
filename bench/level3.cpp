// The routines built on the matrix multiply, against it, in useful flops: large ones on all
// contexts, and on one context small ones, in which the serial loops weigh most.

#include "level3/level3.h"

#include "gemm.h"

namespace zupra::bench {
namespace {

using namespace parallel::blas;

// States the goal of run(n, A, B, C), which takes `share` of the multiply-adds of a product.
template <class T, class Run>
void compare(const std::string& family, const std::string& routine, double share, long n, Run run) {
  const bool large = n == 1920;
  const auto prepare = [=] {
    // Nearly the identity, so that multiplying or solving in place keeps B in range.
    std::vector<T> A = random_values<T>(n * n, 1e-7);
    for (long i = 0; i < n; ++i) A[i + i * n] = 1;
    return [=, B = random_values<T>(n * n), C = random_values<T>(n * n)]() mutable {
      run(n, A.data(), B.data(), C.data());
    };
  };
  const int contexts = large ? 0 : 1;
  const std::string name =
      name_of<T>(routine) + ' ' + std::to_string(n) + (large ? "" : ", 1 context");
  goal(large ? figure{family + " 1920", "?GEMM", 0.4}
             : figure{"level 3 within one diagonal block, one context", "?GEMM", 0},
       {name, share * flops<T> * n * n * n, prepare, contexts},
       gemm<T>('N', 'N', n, n, n, contexts));
}

// The triangles, each with two values of the other option.
template <class State>
void for_each_option(const char (&others)[3], State state) {
  for (const char other : {others[0], others[1]})
    for (const char uplo : {'U', 'L'}) state(other, uplo, std::string{' ', other, uplo});
}

template <class T, class Symm>
void product_goals(const std::string& name, Symm symm) {
  for (const long order : {1920, 255})
    for_each_option("LR", [=](char side, char uplo, const std::string& options) {
      compare<T>("?SYMM, ?HEMM", name + options, 1, order,
                 [=](long n, const T* A, const T* B, T* C) {
                   symm(side, uplo, n, n, 2, A, n, B, n, 0.5, C, n);
                 });
    });
}

template <class T, class Syrk, class Syr2k>
void update_goals(const std::string& prefix, Syrk syrk, Syr2k syr2k) {
  for (const long order : {1920, 127})
    for_each_option("NC", [=](char trans, char uplo, const std::string& options) {
      compare<T>(
          "?SYRK, ?HERK", prefix + "RK" + options, 0.5, order,
          [=](long n, const T*, const T* B, T* C) { syrk(uplo, trans, n, n, 2, B, n, 0.5, C, n); });
      compare<T>("?SYR2K, ?HER2K", prefix + "R2K" + options, 1, order,
                 [=](long n, const T* A, const T* B, T* C) {
                   syr2k(uplo, trans, n, n, 2, A, n, B, n, 0.5, C, n);
                 });
    });
}

// Named by side, triangle and transposition.
template <class T, class Trmm>
void panel_goals(const std::string& name, Trmm trmm) {
  for (const long order : {1920, 255})
    for_each_option("LR", [=](char side, char uplo, const std::string& options) {
      for (const char transa : {'N', 'C'})
        compare<T>('?' + name, name + options + transa, 0.5, order,
                   [=](long n, const T* A, T* B, T*) {
                     trmm(side, uplo, transa, 'N', n, n, 1, A, n, B, n);
                   });
    });
}

template <class T>
void state_goals() {
  product_goals<T>("SYMM", symm_driver<T>);
  update_goals<T>("SY", syrk_driver<T>, syr2k_driver<T>);
  if constexpr (is_complex<T>) {
    product_goals<T>("HEMM", hemm_driver<T>);
    update_goals<T>("HE", herk_driver<T>, her2k_driver<T>);
  }
  panel_goals<T>("TRMM", trmm_driver<T>);
  panel_goals<T>("TRSM", trsm_driver<T>);
}

const goals level3_goals([] {
  state_goals<float>();
  state_goals<double>();
  state_goals<cfloat>();
  state_goals<cdouble>();
});

}  // namespace
}  // namespace zupra::bench
