// How the arguments of a C function become those of a driver. Nothing is checked here.
//
// Read column by column, a row-major matrix is its own transpose. So a row-major call is the
// column-major call on the transposed problem.
#pragma once

#include <string_view>
#include <type_traits>

#include "frame/export.h"
#include "frame/scalar.h"
#include "zupra/cblas.h"

namespace zupra::cblas {

// The C types of an element behind a pointer, and of a scalar.
template <class T>
using c_element = std::conditional_t<is_complex<T>, void, T>;
template <class T>
using c_scalar = std::conditional_t<is_complex<T>, const void*, T>;

template <class T>
T* typed(void* elements) {
  return static_cast<T*>(elements);
}

template <class T>
const T* typed(const void* elements) {
  return static_cast<const T*>(elements);
}

template <class T>
T value(c_scalar<T> scalar) {
  if constexpr (is_complex<T>)
    return *typed<T>(scalar);
  else
    return scalar;
}

constexpr bool is_row_major(CBLAS_ORDER order) { return order != CblasColMajor; }

// The values from `first` on become `letters`, and all others one that no driver accepts.
constexpr char letter(long option, long first, std::string_view letters) {
  const std::size_t position = option - first;
  return position < letters.size() ? letters[position] : 'X';
}

constexpr char option(CBLAS_DIAG diag) { return letter(diag, CblasNonUnit, "NU"); }
constexpr char option(CBLAS_TRANSPOSE trans) { return letter(trans, CblasNoTrans, "NTC"); }

constexpr char option(CBLAS_ORDER order, CBLAS_UPLO uplo) {
  return letter(uplo, CblasUpper, is_row_major(order) ? "LU" : "UL");
}

constexpr char option(CBLAS_ORDER order, CBLAS_SIDE side) {
  return letter(side, CblasLeft, is_row_major(order) ? "RL" : "LR");
}

// For a routine whose result is not transposed along with A. What the driver's letters cannot say,
// a conjugation without a transposition, is left to the caller.
template <class Symmetry = symmetric>
constexpr char option(CBLAS_ORDER order, CBLAS_TRANSPOSE trans) {
  if (!is_row_major(order)) return option(trans);
  return letter(trans, CblasNoTrans, Symmetry::conjugates ? "CNN" : "TNN");
}

}  // namespace zupra::cblas
