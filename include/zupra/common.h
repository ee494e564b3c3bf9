/* What all of ZUPRA's C headers share: linkage, the complex types and the routines' other names. */
#ifndef ZUPRA_COMMON_H
#define ZUPRA_COMMON_H

/* clang-format off */
#ifdef __cplusplus
extern "C++" { /* in case the caller has wrapped our header in extern "C" */
#include <complex>
}
typedef std::complex<float> zupra_cfloat;
typedef std::complex<double> zupra_cdouble;
#define ZUPRA_BEGIN_C extern "C" { _Pragma("GCC visibility push(default)")
#define ZUPRA_END_C _Pragma("GCC visibility pop") }
#else
typedef float _Complex zupra_cfloat;
typedef double _Complex zupra_cdouble;
#define ZUPRA_BEGIN_C _Pragma("GCC visibility push(default)")
#define ZUPRA_END_C _Pragma("GCC visibility pop")
#endif
/* clang-format on */

/* Declares two further names of the function `name`. */
#define ZUPRA_ALIASES(name, upper, underscored) __typeof__(name) upper, underscored

#endif
