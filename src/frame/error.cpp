#include "zupra/error.h"

#include <iostream>
#include <string_view>

#include "frame/arguments.h"

namespace zupra {
namespace {

// Unformatted, since formatted output writes to the stream's own state, on which threads would
// race.
void write(std::initializer_list<std::string_view> pieces) {
  for (const std::string_view piece : pieces) std::cerr.write(piece.data(), piece.size());
  std::cerr.flush();
}

}  // namespace

void error::xerbla(std::string name, int info) {
  write({"** ZUPRA Error!  On Entry to ", name, " parameter number ", std::to_string(info),
         " had an illegal value!\n"});
}

void error::zupra_error(std::string text) { write({"** ZUPRA SYSTEM ERROR! ", text, "\n"}); }

void report_argument(const char* routine, int number) { error::xerbla(routine, number); }

}  // namespace zupra
