// The two error reporters (C++ only). Each writes one line to std::cerr and returns.
#pragma once

#include <string>

#pragma GCC visibility push(default)
namespace zupra::error {

// Reports that argument number `info`, counted from 1, of the routine `name` is invalid.
void xerbla(std::string name, int info);

// Reports a failed allocation, or an invalid input of the convolution.
void zupra_error(std::string text);

}  // namespace zupra::error
#pragma GCC visibility pop
