/*
 * Places model matrices in memory in the storage forms of BLAS and checks afterwards what a
 * routine did to them. A layout is a list of element places, made by walk or vector and then
 * adjusted by copies that drop places or set flags. The operand fills a reference image with NaN,
 * writes the elements at their places and copies the image to the memory that the routine gets.
 * Its checks compare that memory with the model or with the image.
 */
#include "support/operand.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace zupra::test {
namespace {

// Makes each line longer than its elements, so that a routine that takes the extent for the
// leading dimension lands on wrong places.
constexpr long padding = 3;

bool is_upper(char uplo) { return std::toupper(uplo) == 'U'; }

// The elements of a band in the order of their addresses: column by column or row by row. Each
// line is one column or row, and offset(line, position in it) says where an element lies.
template <class Offset>
layout walk(long rows, long cols, long kl, long ku, order storage, long ld, Offset offset) {
  const bool by_rows = storage == order::row_major;
  const long lines = by_rows ? rows : cols, length = by_rows ? cols : rows;
  // How far a line reaches to either side of the diagonal. Column j holds rows j - ku to j + kl,
  // while row i holds columns i - kl to i + ku, so the widths change places with the storage
  // order.
  const long before = by_rows ? kl : ku, after = by_rows ? ku : kl;
  layout result;
  result.ld = ld;
  for (long line = 0; line < lines; ++line)
    for (long p = std::max(0L, line - before); p < length && p - line <= after; ++p)
      result.places.push_back({by_rows ? line : p, by_rows ? p : line, offset(line, p)});
  return result;
}

layout in_full_storage(long rows, long cols, long kl, long ku, order storage) {
  const long ld = (storage == order::row_major ? cols : rows) + padding;
  return walk(rows, cols, kl, ku, storage, ld, [&](long line, long p) { return line * ld + p; });
}

template <class R>
bool same_bits(const R& a, const R& b) {
  return std::memcmp(&a, &b, sizeof(R)) == 0;
}

}  // namespace

layout layout::full(long rows, long cols, order storage) {
  return in_full_storage(rows, cols, rows, cols, storage);
}

layout layout::triangle(char uplo, long n, order storage) {
  // A width of n never cuts anything off, and a width of 0 stops at the diagonal.
  return in_full_storage(n, n, is_upper(uplo) ? 0 : n, is_upper(uplo) ? n : 0, storage);
}

layout layout::packed(char uplo, long n, order storage) {
  // Numbering the places anew is enough, because walk lists them by rising address.
  return triangle(uplo, n, storage).without_gaps();
}

layout layout::band(long rows, long cols, long kl, long ku, order storage) {
  // The diagonal has a fixed position in every line. By columns with kl = 1 and ku = 2, ld is 7
  // and element (1, 2) lies at 2 * 7 + 2 + 1 - 2 = 15.
  const long ld = kl + ku + 1 + padding, diagonal = storage == order::row_major ? kl : ku;
  return walk(rows, cols, kl, ku, storage, ld,
              [&](long line, long p) { return line * ld + diagonal + p - line; });
}

layout layout::band_triangle(char uplo, long n, long k, order storage) {
  return band(n, n, is_upper(uplo) ? 0 : k, is_upper(uplo) ? k : 0, storage);
}

layout layout::vector(long n, long inc) {
  layout result;
  result.ld = inc;
  // With a negative increment the first element lies at the highest address: n = 3 and inc = -2
  // give offsets 4, 2, 0.
  for (long i = 0; i < n; ++i) result.places.push_back({i, 0, (inc < 0 ? i + 1 - n : i) * inc});
  return result;
}

layout layout::without_gaps() const {
  layout result = *this;
  long offset = 0;
  for (place& p : result.places) p.offset = offset++;
  return result;
}

layout layout::with_diag(char diag) const {
  layout result = *this;
  auto& list = result.places;
  // The other places keep their offsets, so the diagonal's cells stay in memory as NaN and count
  // as outside.
  if (std::toupper(diag) == 'U')
    list.erase(std::remove_if(list.begin(), list.end(), [](place p) { return p.i == p.j; }),
               list.end());
  return result;
}

layout layout::with_real_diagonal(bool hermitian) const {
  layout result = *this;
  result.real_diagonal = hermitian;
  return result;
}

layout layout::guarded() const {
  layout result = *this;
  result.ends_at_guard = true;
  return result;
}

std::shared_ptr<void> guarded_memory(std::size_t bytes) {
  const std::size_t page = sysconf(_SC_PAGESIZE);
  // Rounded up to whole pages, plus a guard page at each end. With pages of 4096, 100 bytes take
  // one usable page and begin 3996 bytes into it.
  const std::size_t usable = (bytes + page - 1) / page * page, total = usable + 2 * page;
  void* const mapping =
      mmap(nullptr, total, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  char* const start = static_cast<char*>(mapping) + page;
  if (mapping == MAP_FAILED || mprotect(start, usable, PROT_READ | PROT_WRITE) != 0)
    throw std::bad_alloc();
  // The pointer is not the start of the mapping, so the deleter keeps the mapping and its full
  // size.
  return {start + usable - bytes, [=](void*) { munmap(mapping, total); }};
}

template <class R>
basic_operand<R>::basic_operand(const matrix& values, layout where, int parts)
    : layout_(std::move(where)), parts_(parts) {
  // One past the highest offset, counted in elements; 0 if there are none. The margins are counted
  // in real numbers instead.
  long length = 0;
  for (const layout::place& p : layout_.places) length = std::max(length, p.offset + 1);
  original_.assign(margin + length * parts + (layout_.ends_at_guard ? 0 : margin),
                   std::numeric_limits<R>::signaling_NaN());
  for (const auto& [i, j, offset] : layout_.places) {
    R* element = &original_[margin + offset * parts];
    element[0] = values(i, j).re;
    // A skipped imaginary part stays NaN, so holds fails until the routine has written it.
    if (parts == 2 && !(layout_.real_diagonal && i == j)) element[1] = values(i, j).im;
  }

  const std::size_t bytes = original_.size() * sizeof(R);
  owner_ = layout_.ends_at_guard ? guarded_memory(bytes)
                                 : std::shared_ptr<void>(std::malloc(bytes), std::free);
  // Copied as bytes, which keeps the signalling NaNs as they are. The image stays behind as the
  // reference for both checks.
  memory_ = static_cast<R*>(std::memcpy(owner_.get(), original_.data(), bytes));
}

template <class R>
testing::AssertionResult basic_operand<R>::holds(const matrix& expected) const {
  // One flag per real number, margins included. Elements are compared by value, so -0 passes for 0
  // and a NaN fails; the rest is compared by bits, since a NaN does not equal even itself.
  std::vector<bool> is_element(original_.size());
  for (const auto& [i, j, offset] : layout_.places) {
    const R* element = first() + offset * parts_;
    const R re = element[0], im = parts_ == 2 ? element[1] : 0;
    if (re != expected(i, j).re || im != expected(i, j).im)
      return testing::AssertionFailure()
             << "element " << i << ", " << j << " is (" << re << ", " << im << "), not ("
             << expected(i, j).re << ", " << expected(i, j).im << ")";
    std::fill_n(is_element.begin() + (element - memory_), parts_, true);
  }
  for (long p = 0; p < static_cast<long>(original_.size()); ++p)
    if (!is_element[p] && !same_bits(memory_[p], original_[p]))
      return testing::AssertionFailure() << "written outside, at real number " << p - margin;
  return testing::AssertionSuccess();
}

template <class R>
testing::AssertionResult basic_operand<R>::unchanged() const {
  const auto difference = std::mismatch(original_.begin(), original_.end(), memory_, same_bits<R>);
  if (difference.first == original_.end()) return testing::AssertionSuccess();
  // Counted from the first element in real numbers: in a complex operand, 5 is the imaginary part
  // at offset 2, and a negative number lies in the front margin.
  return testing::AssertionFailure() << "changed at real number " << difference.second - first();
}

// The members are defined in this source file, so each real type in use must be instantiated here.
template class basic_operand<float>;
template class basic_operand<double>;

}  // namespace zupra::test
