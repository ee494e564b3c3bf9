// The matrix multiply against what its tile allows, and its variants against the plainest.

#include "gemm.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include "kernels/simd.h"

namespace zupra::bench {
namespace {

constexpr long order = 1920;

// The 32 independent multiply-add chains of an 8x4 tile, with nothing to load, on every thread.
template <class T>
measurement tile_limit(int contexts) {
  using V = simd::vector<T>;
  constexpr long steps = 1 << 21;
  const auto run = [] {
#pragma omp parallel
    {
      V half = simd::broadcast<V>(T(0.5)), chains[32 / simd::lanes<V>] = {};
      // Hidden from the compiler, which would run one chain of additions for all.
      benchmark::DoNotOptimize(half);
      benchmark::DoNotOptimize(chains);
      for (long p = 0; p < steps; ++p)
#pragma GCC unroll 16
        for (V& sum : chains) sum = simd::fma(half, half, sum);
      benchmark::DoNotOptimize(chains);
    }
  };
  const int threads = contexts > 0 ? contexts : omp_get_num_procs();
  return {name_of<T>(" tile limit") + (contexts == 1 ? ", 1 context" : ""),
          flops<T> * 32 * steps * threads, [=] { return run; }, contexts};
}

template <class T>
void state_goals(int contexts, const std::string& against, const measurement& reference,
                 double ratio) {
  goal({name_of<T>("GEMM 1920, one context and all"), against, ratio},
       gemm<T>('N', 'N', order, order, order, contexts), reference);

  // Nine whole complex products would keep one context busy for minutes.
  const long m = is_complex<T> && contexts == 1 ? order / 8 : order;
  const auto product = [=](char transa, char transb) {
    return gemm<T>(transa, transb, m, order, order, contexts);
  };
  const std::string options = is_complex<T> ? "NTC" : "NT";
  for (const char transa : options)
    for (const char transb : options)
      if (transa != 'N' || transb != 'N')
        goal({"?GEMM 1920, transposed", "not transposed", 0.8}, product(transa, transb),
             product('N', 'N'));
}

template <class R>
void state_goals(double real_ratio, double complex_ratio) {
  for (const int contexts : {1, 0}) {
    state_goals<R>(contexts, "the limit of its tile", tile_limit<R>(contexts), real_ratio);
    state_goals<std::complex<R>>(contexts, name_of<R>("GEMM"),
                                 gemm<R>('N', 'N', order, order, order, contexts), complex_ratio);
  }
  // The thin shapes that the level-3 routines multiply in their tasks.
  const figure thin{"SGEMM, DGEMM with one size of 16 or 64", "the limit of its tile", 0};
  goal(thin, gemm<R>('N', 'N', 16, order, order, 1), tile_limit<R>(1));
  goal(thin, gemm<R>('N', 'T', order, 64, order, 1), tile_limit<R>(1));
  goal(thin, gemm<R>('N', 'N', order, order, 16, 1), tile_limit<R>(1));
}

const goals gemm_goals([] {
  state_goals<float>(0.8, 0.6);
  state_goals<double>(0.7, 0.4);
});

}  // namespace
}  // namespace zupra::bench
