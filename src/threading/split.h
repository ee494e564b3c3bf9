// How an index space is cut into one slice per execution context. The cuts decide the order in
// which reductions add, so they are part of the library's results.
#pragma once

#include "frame/views.h"
#include "zupra/helper.h"

namespace zupra::threading {

// The slices of [0, extent), one after another. Each gets the same number of whole chunks; what is
// left goes to the first slices, a chunk each. Once the extent is reached the last slice repeats,
// so a dimension whose chunk is its extent is whole in every slice.
class slicer {
 public:
  slicer(long extent, long chunk, long contexts)
      : extent_(extent),
        chunk_(helper::MAX(chunk, 1)),
        base_(extent / contexts / chunk_ * chunk_),
        rest_(extent - base_ * contexts) {}

  range next() {
    const long extra = helper::MIN(rest_, chunk_);
    rest_ -= extra;
    if (slice_.end < extent_) slice_ = {slice_.end, slice_.end + base_ + extra};
    return slice_;
  }

  bool done() const { return slice_.end >= extent_; }

 private:
  const long extent_, chunk_, base_;
  long rest_;
  range slice_{0, 0};
};

// Calls visit(first, second) for each slice of [0, m) x [0, n): at least one, at most `contexts`.
// The two dimensions advance in step.
template <class Visit>
void for_each_slice(long m, long chunk_m, long n, long chunk_n, long contexts, Visit visit) {
  slicer first(m, chunk_m, contexts), second(n, chunk_n, contexts);
  do visit(first.next(), second.next());
  while (!first.done() || !second.done());
}

}  // namespace zupra::threading
