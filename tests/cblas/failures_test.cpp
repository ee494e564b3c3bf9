// Rejected, starved and interrupted calls of every function that has a storage order.

#include <algorithm>
#include <climits>
#include <utility>

#include "cblas/c_call.h"
#include "vorn/exceptions.h"

namespace zupra::test {
namespace {

// No parameter type maps to `step`: describe calls leading dimensions and increments sizes, and
// the constructor of routine corrects them. The difference counts because -1 is the invalid value
// for a size and 0 for a step.
enum class kind { option, size, step, scalar, pointer };

struct parameter {
  kind what;
  long first = 0, last = 0;  // of an option's values
};

template <class P>
parameter describe() {
  // An option's values are consecutive, so its first and last are enough to find invalid
  // neighbours: 111 to 113 for the transposition gives 110 and 114.
  if (std::is_same_v<P, CBLAS_TRANSPOSE>) return {kind::option, CblasNoTrans, CblasConjTrans};
  if (std::is_same_v<P, CBLAS_UPLO>) return {kind::option, CblasUpper, CblasLower};
  if (std::is_same_v<P, CBLAS_DIAG>) return {kind::option, CblasNonUnit, CblasUnit};
  if (std::is_same_v<P, CBLAS_SIDE>) return {kind::option, CblasLeft, CblasRight};
  return {std::is_pointer_v<P> ? kind::pointer : std::is_integral_v<P> ? kind::size : kind::scalar};
}

// One argument before its type is known. Which field counts is decided in as(), by the parameter
// that it is passed to.
struct argument {
  long value;
  void* pointer;

  template <class P>
  P as() const {
    if constexpr (std::is_pointer_v<P>)
      return static_cast<P>(pointer);
    else
      return static_cast<P>(value);
  }
};

// Expands the parameter types and the indices together, so arguments[I] becomes the I-th parameter
// after the order. The array must hold one entry for each of them.
template <class... P, std::size_t... I>
void apply(void (*function)(CBLAS_ORDER, P...), int order, const argument* arguments,
           std::index_sequence<I...>) {
  function(static_cast<CBLAS_ORDER>(order), arguments[I].as<P>()...);
}

// What a row-major call says about one invalid argument.
struct report {
  // Left implicit so that the tables below can give a plain argument number where no allocation
  // fails.
  report(int number, int failed_allocations = 0)
      : number(number), failed_allocations(failed_allocations) {}

  int number;  // 0 for nothing
  int failed_allocations;
};

// Hides a function's signature behind a list of parameter kinds and a uniform `run`, so that the
// tests can loop over functions of different types.
struct routine {
  // `reports` has one entry for each option, size, leading dimension and increment.
  template <class... P>
  routine(const char* name, void (*function)(CBLAS_ORDER, P...), std::vector<report> reports)
      : name(name),
        parameters{describe<P>()...},
        row_major_reports(std::move(reports)),
        run([=](int order, const argument* arguments) {
          apply(function, order, arguments, std::index_sequence_for<P...>());
        }) {
    // What follows an array is its leading dimension or increment.
    for (std::size_t i = 1; i < parameters.size(); ++i)
      if (parameters[i].what == kind::size && parameters[i - 1].what == kind::pointer)
        parameters[i].what = kind::step;
  }

  std::string name;
  std::vector<parameter> parameters;
  std::vector<report> row_major_reports;
  std::function<void(int order, const argument*)> run;
};

template <class T>
std::vector<routine> routines() {
  constexpr bool complex = is_complex<T>;
  // The length and the increment of a vector that a complex call copies.
  const auto length = [](int number, int copies = 1) {
    // A length of -1 also spoils the copy, so a complex call reports an allocation error for each
    // copy before the argument error.
    return report(number, complex ? copies : 0);
  };
  // In a complex call the increment of a copied vector is not reported when it is zero: the call
  // is expected to go through and write its result.
  const auto copied = [](int number) { return complex ? 0 : number; };

  // The numbers are positions in the column-major call that a row-major one turns into. In GEMM
  // the operands change places, so the first transposition is reported as 2, the second as 1, and
  // lda as 10 instead of 8. An entry must stay in the order of the C parameters, with scalars and
  // arrays left out.
  std::vector<routine> list = {
      {"GEMM", CBLAS(gemm), {2, 1, 4, 3, 5, 10, 8, 13}},
      {"SYMM", CBLAS(symm), {1, 2, 4, 3, 7, 9, 12}},
      {"SYRK", CBLAS(syrk), {1, 2, 3, 4, 7, 10}},
      {"SYR2K", CBLAS(syr2k), {1, 2, 3, 4, 7, 9, 12}},
      {"TRMM", CBLAS(trmm), {1, 2, 3, 4, 6, 5, 9, 11}},
      {"TRSM", CBLAS(trsm), {1, 2, 3, 4, 6, 5, 9, 11}},
      {"TRMV", CBLAS(trmv), {1, 2, 3, 4, 6, 8}},
      {"TRSV", CBLAS(trsv), {1, 2, 3, 4, 6, 8}},
      {"TPMV", CBLAS(tpmv), {1, 2, 3, 4, 7}},
      {"TPSV", CBLAS(tpsv), {1, 2, 3, 4, 7}},
      {"TBMV", CBLAS(tbmv), {1, 2, 3, 4, 5, 7, 9}},
      {"TBSV", CBLAS(tbsv), {1, 2, 3, 4, 5, 7, 9}},
      {"GEMV", CBLAS(gemv), {1, length(3), 2, 6, copied(8), 11}},
      {"GBMV", CBLAS(gbmv), {1, length(3), 2, 5, 4, 8, copied(10), 13}},
      {complex ? "HEMV" : "SYMV", CBLAS_TWINS(symv, hemv), {1, length(2), 5, copied(7), 10}},
      {complex ? "HBMV" : "SBMV", CBLAS_TWINS(sbmv, hbmv), {1, length(2), 3, 6, copied(8), 11}},
      {complex ? "HPMV" : "SPMV", CBLAS_TWINS(spmv, hpmv), {1, length(2), copied(6), 9}},
      {complex ? "GERU" : "GER", CBLAS_TWINS(ger, geru), {2, 1, 7, 5, 9}},
      {complex ? "HER" : "SYR", CBLAS_TWINS(syr, her), {1, length(2), copied(5), 7}},
      {complex ? "HPR" : "SPR", CBLAS_TWINS(spr, hpr), {1, length(2), copied(5)}},
      {complex ? "HER2" : "SYR2",
       CBLAS_TWINS(syr2, her2),
       {1, length(2, 2), copied(7), copied(5), 9}},
      {complex ? "HPR2" : "SPR2", CBLAS_TWINS(spr2, hpr2), {1, length(2, 2), copied(7), copied(5)}},
  };
  // These run only for complex T. The real names merely fill the places that CBLAS_TWINS needs.
  if constexpr (complex)
    list.insert(list.end(), {{"GERC", CBLAS_TWINS(ger, gerc), {2, length(1), 7, copied(5), 9}},
                             {"HEMM", CBLAS_TWINS(symm, hemm), {1, 2, 4, 3, 7, 9, 12}},
                             {"HERK", CBLAS_TWINS(syrk, herk), {1, 2, 3, 4, 7, 10}},
                             {"HER2K", CBLAS_TWINS(syr2k, her2k), {1, 2, 3, 4, 7, 9, 12}}});
  return list;
}

// A valid call with every size `size`. In row-major order it conjugates if the routine ever does.
template <class T>
struct trial {
  trial(const routine& r, int order, long size) : r(r), order(order) {
    // Large enough for every leading dimension. With size 3 it is 7, which is just what a general
    // band with 3 diagonals on each side needs: 3 + 3 + 1.
    const long step = 2 * size + 1;
    for (const parameter& p : r.parameters) {
      long value = p.what == kind::size ? size : step;
      if (p.what == kind::option) value = order == CblasColMajor ? p.first : p.last;
      // A complex alpha or beta is passed by pointer as well, so it gets an array of its own and
      // is read from the first element. Real ones take `step` as their value.
      if (p.what == kind::pointer) arrays.emplace_back(matrix_of(step * step), 1);
      arguments.push_back({value, p.what == kind::pointer ? arrays.back().data() : nullptr});
    }
  }

  // No part is zero, so alpha and beta allow no quick return, and a conjugation shows.
  static matrix matrix_of(long length) {
    matrix values(length, 1);
    for (long i = 0; i < length; ++i) values(i) = scalar<T>(2 + i % 3, 1 + i % 2);
    return values;
  }

  std::string messages() const {
    return messages_of([&] { r.run(order, arguments.data()); });
  }

  // Means something only after messages() has made the call. It covers the inputs as well as the
  // output.
  bool unchanged() const {
    return std::all_of(arrays.begin(), arrays.end(), [](auto& a) { return bool(a.unchanged()); });
  }

  const routine& r;
  int order;
  std::vector<argument> arguments;
  std::vector<operand<T>> arrays;
};

// Each copied vector is counted once, at its length: 2 for HER2 and HPR2 with complex elements, 0
// for GEMM.
int copies_of(const routine& r) {
  int copies = 0;
  for (const report& entry : r.row_major_reports) copies += entry.failed_allocations;
  return copies;
}

template <class T>
class CFailures : public testing::Test {};
TYPED_TEST_SUITE(CFailures, all_types, );

// A column-major call reports an argument by its position after the order.
TYPED_TEST(CFailures, ReportsComeFromTheColumnMajorCall) {
  for (const routine& r : routines<TypeParam>())
    for (const int order : {+CblasColMajor, +CblasRowMajor, 0, -1, 103, 102 + 256}) {
      // Any order but CblasColMajor counts as row-major, unknown values included. 102 + 256 equals
      // column-major in its low byte, so it shows whether the whole value is compared.
      const bool by_rows = order != CblasColMajor;
      const std::string name = by_rows && r.name == "GERC" ? "GERU" : r.name;
      // Advances only for parameters that are checked, after the skip below, and so stays in step
      // with the table.
      auto row_major_report = r.row_major_reports.begin();
      for (std::size_t i = 0; i < r.parameters.size(); ++i) {
        const auto [what, first, last] = r.parameters[i];
        if (what == kind::scalar || what == kind::pointer) continue;
        const auto [number, failed_allocations] = by_rows ? *row_major_report++ : report(i + 1);
        std::string expected;
        for (int f = 0; f < failed_allocations; ++f) expected += allocation_error;
        if (number > 0) expected += argument_error(name, number);

        std::vector<long> invalid = {what == kind::size ? -1 : 0};
        // Besides the neighbours of the valid range, these try a value that matches a valid one in
        // its low byte, the letter of the Fortran interface, and the extremes of int.
        if (what == kind::option)
          invalid = {first - 1, last + 1, first + 256, 'N', 0, INT_MIN, INT_MAX};
        for (const long value : invalid) {
          SCOPED_TRACE(words(r.name, order, i + 1, value));
          trial<TypeParam> call(r, order, 3);
          call.arguments[i].value = value;
          EXPECT_EQ(call.messages(), expected);
          // A call without an argument error must have written its output, even with the zero
          // increment of a copied vector.
          EXPECT_EQ(call.unchanged(), number > 0);
        }
      }
    }
}

TYPED_TEST(CFailures, EmptyCallsSayAndChangeNothing) {
  for (const routine& r : routines<TypeParam>()) {
    // The steps are 1 here, so they stay valid and only the sizes are empty. A copy of no elements
    // must not be reported as a failed allocation.
    const trial<TypeParam> call(r, CblasRowMajor, 0);
    EXPECT_EQ(call.messages(), "") << r.name;
    EXPECT_TRUE(call.unchanged()) << r.name;
  }
}

// At this size the drivers themselves take no buffer.
TYPED_TEST(CFailures, OnlyConjugatedCopiesNeedMemory) {
  for (const routine& r : routines<TypeParam>())
    for (const int order : {CblasColMajor, CblasRowMajor}) {
      const int copies = order == CblasRowMajor ? copies_of(r) : 0;
      // Refuses every buffer after the first `granted`. HER2 with complex elements fails with 0
      // and 1 and succeeds with 2; a column-major call must succeed with none.
      for (int granted = 0; granted <= copies; ++granted) {
        SCOPED_TRACE(words(r.name, order, granted));
        const trial<TypeParam> call(r, order, 3);
        const watch buffers(resource::buffer, [=](long before) { return before >= granted; });
        // One message is expected even if two copies would be refused, and no output may be
        // written by then.
        EXPECT_EQ(call.messages(), granted < copies ? allocation_error : "");
        EXPECT_EQ(call.unchanged(), granted < copies);
      }
    }
}

TYPED_TEST(CFailures, AnExceptionLeavesNothingConjugated) {
  const scoped_contexts stopped(0);
  for (const routine& r : routines<TypeParam>()) {
    // The size has to be large enough for every routine to launch tasks, since a call that stays
    // on the calling thread would have nothing to throw.
    const trial<TypeParam> call(r, CblasRowMajor, 9);
    EXPECT_THROW(call.messages(), vorn::api_exception) << r.name;
    // The inputs are compared too, so an operand conjugated in place must be restored before the
    // exception reaches the caller.
    EXPECT_TRUE(call.unchanged()) << r.name;
  }
}

}  // namespace
}  // namespace zupra::test
