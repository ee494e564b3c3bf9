// Full, packed and band triangles answer one question: which rows of column j are stored, and
// where? In all three they lie next to each other, so a sweep is written once.
#pragma once

#include "frame/views.h"
#include "zupra/helper.h"

namespace zupra {

// The stored part of column j of a triangle.
template <class T>
struct triangle_column {
  T* diagonal;  // element (j, j)
  long j;
  range rows;  // the other stored rows: all above j, or all below it

  // Row i, which is stored, or is the end of a run of rows that are.
  T* at(long i) const { return diagonal + (i - j); }
  T* off_diagonal() const { return at(rows.begin); }
};

template <class T>
struct full_triangle {
  bool upper;
  long n;
  T* A;
  long lda;

  triangle_column<T> column(long j) const {
    return {A + (j + j * lda), j, upper ? range{0, j} : range{j + 1, n}};
  }
};

// The columns follow one another without gaps.
template <class T>
struct packed_triangle {
  bool upper;
  long n;
  T* AP;

  triangle_column<T> column(long j) const {
    if (upper) return {AP + (j * (j + 1) / 2 + j), j, {0, j}};
    return {AP + j * (2 * n - j + 1) / 2, j, {j + 1, n}};
  }
};

// k diagonals beside the main one, which is row k of the array if upper and row 0 if lower.
template <class T>
struct band_triangle {
  bool upper;
  long n, k;
  T* A;
  long lda;

  triangle_column<T> column(long j) const {
    if (upper) return {A + (k + j * lda), j, {j - helper::MIN(k, j), j}};
    return {A + j * lda, j, {j + 1, j + 1 + helper::MIN(k, n - 1 - j)}};
  }
};

}  // namespace zupra
