// Calling the C interface with the model's numbers and operands.
#pragma once

#include "support/harness.h"
#include "zupra/cblas.h"

// The one of cblas_sname, cblas_dname, cblas_cname and cblas_zname that serves T.
#define CBLAS(name) pick<T>(cblas_s##name, cblas_d##name, cblas_c##name, cblas_z##name)

// The same for a routine whose complex twin has another name.
#define CBLAS_TWINS(real, complex) \
  pick<T>(cblas_s##real, cblas_d##real, cblas_c##complex, cblas_z##complex)

namespace zupra::test {

// A value on its way to a Parameter of a function on elements of T.
template <class T, class Parameter>
class c_argument {
 public:
  c_argument(Parameter x) : parameter_(x) {}
  c_argument(const operand<T>& x) : parameter_(x.data()) {}
  c_argument(const number& x) : scalar_(as<T>(x)) {
    if constexpr (std::is_pointer_v<Parameter>)
      parameter_ = &scalar_;
    else
      parameter_ = x.re;
  }

  operator Parameter() const { return parameter_; }

 private:
  T scalar_;
  Parameter parameter_;
};

template <class T, class Result, class... Parameters, class... Arguments>
Result c_call(Result (*function)(Parameters...), const Arguments&... arguments) {
  return function(c_argument<T, Parameters>(arguments)...);
}

// An option as the C interface takes it, and as the model does.
template <class Enumeration, class Model = char>
struct choice {
  Enumeration value;
  Model model;
};

constexpr choice<CBLAS_ORDER, order> orders[] = {{CblasColMajor, order::column_major},
                                                 {CblasRowMajor, order::row_major}};
constexpr choice<CBLAS_TRANSPOSE> transposes[] = {
    {CblasNoTrans, 'N'}, {CblasTrans, 'T'}, {CblasConjTrans, 'C'}};
constexpr choice<CBLAS_UPLO> triangles[] = {{CblasUpper, 'U'}, {CblasLower, 'L'}};
constexpr choice<CBLAS_DIAG> diagonals[] = {{CblasNonUnit, 'N'}, {CblasUnit, 'U'}};
constexpr choice<CBLAS_SIDE> sides[] = {{CblasLeft, 'L'}, {CblasRight, 'R'}};

// All different, so that no two arguments can change places unnoticed.
constexpr long m = 5, n = 10, k = 3, kl = 1, ku = 2, incx = -2, incy = 3;
template <class T>
constexpr number alpha = scalar<T>(2, -1);
template <class T>
constexpr number beta = scalar<T>(-3, 2);

}  // namespace zupra::test
