// Where the elements of the caller's vectors and matrices lie. Views own nothing and check nothing.
#pragma once

namespace zupra {

// The indices [begin, end).
struct range {
  long begin, end;

  long size() const { return end - begin; }
  bool empty() const { return end <= begin; }
};

// The indices in both. If there are none, the result may end before it begins.
inline range overlap(range a, range b) {
  return {a.begin < b.begin ? b.begin : a.begin, a.end < b.end ? a.end : b.end};
}

// n elements, `inc` apart. With a negative increment, element 0 has the highest address.
template <class T>
class vector_view {
 public:
  // Takes a vector as the interface passes it: by its lowest address.
  vector_view(long n, T* lowest, long inc)
      : first_(inc < 0 && n > 0 ? lowest + (1 - n) * inc : lowest), n_(n), inc_(inc) {}

  T& operator[](long i) const { return first_[i * inc_]; }
  long size() const { return n_; }
  long inc() const { return inc_; }

  // The lowest address, for passing the vector on with size() and inc().
  T* data() const { return inc_ < 0 && n_ > 0 ? &(*this)[n_ - 1] : first_; }

  vector_view slice(range part) const {
    vector_view result = *this;
    if (!part.empty()) result.first_ = &(*this)[part.begin];
    result.n_ = part.size();
    return result;
  }

  vector_view reversed() const { return {n_, data(), -inc_}; }

 private:
  T* first_;
  long n_, inc_;
};

// A column-major matrix with the leading dimension `ld`.
template <class T>
struct matrix_view {
  T* data;
  long ld;

  T& operator()(long i, long j) const { return *at(i, j); }
  T* at(long i, long j) const { return data + (i + j * ld); }

  // The part whose first element is (i, j).
  matrix_view from(long i, long j) const { return {at(i, j), ld}; }
};

template <class T>
matrix_view(T*, long) -> matrix_view<T>;

}  // namespace zupra
