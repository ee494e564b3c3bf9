#include "zupra/error.h"

#include <iostream>

#include "frame/arguments.h"

namespace zupra {

void error::xerbla(std::string name, int info) {
  std::cerr << "** ZUPRA Error!  On Entry to " << name << " parameter number " << info
            << " had an illegal value!\n";
}

void error::zupra_error(std::string text) {
  std::cerr << "** ZUPRA SYSTEM ERROR! " << text << std::endl;
}

void report_argument(const char* routine, int number) { error::xerbla(routine, number); }

}  // namespace zupra
