// The kernel object of an element type: the blocking of the matrix multiply and the operations on
// tiles and contiguous vectors. This class is the generic kernel set; others derive from it.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "frame/scalar.h"

namespace zupra::kernels {

template <class T>
class image_kernel_object;

template <class T>
class kernel_object {
 public:
  kernel_object();

  // The tile packers write tile_size elements, depth step after depth step: an A tile is NR steps
  // of MR rows of op(A), a B tile MR steps of NR columns of op(B).
  virtual void pack_a(const T* src, long ld, T* dst) const;
  virtual void pack_a_trans(const T* src, long ld, T* dst) const;
  virtual void pack_a_conj_trans(const T* src, long ld, T* dst) const;
  virtual void pack_b_trans(const T* src, long ld, T* dst) const;
  virtual void pack_b_conj_trans(const T* src, long ld, T* dst) const;
  virtual void pack_b(const T* src, long ld, T* dst) const;

  // Adds alpha times the product of k packed steps of A and B to the MR x NR tile C, or overwrites
  // it unread. May read, and ignore, up to 128 bytes beyond each packed operand.
  virtual void micro_kernel(const T* alpha, int k, const T* A, const T* B, T* C, long ldc,
                            bool overwrite) const;

  // The same without alpha, with element (i, j) of the tile at C[j + i ldc].
  virtual void micro_kernel_transposed(int k, const T* A, const T* B, T* C, long ldc,
                                       bool overwrite) const;

  // y += alpha x, also when alpha is zero.
  virtual void axpy(long n, const T* alpha, const T* x, T* y) const;

  // x := alpha x. A zero alpha stores +0 without reading x.
  virtual void scal(long n, const T* alpha, T* x) const;

  // An image kernel of this set, whose geometry stays as given while the caller holds it. Defined
  // beside the image kernels.
  virtual std::shared_ptr<image_kernel_object<T>> image_kernel(int width, int height, int out_width,
                                                               int out_height, int stride,
                                                               int pad_x, int pad_y, int channels,
                                                               int filter_width, int filter_height);

  virtual ~kernel_object() = default;

  const int MC, NC, KC;  // rows, columns and depth of the packed blocks
  const int MR, NR;      // rows and columns of a tile
  const int tile_size;
  const int b_offset = 0;  // elements left free between the packed A block and the B panel

 protected:
  kernel_object(int mc, int nc, int kc, int mr, int nr)
      : MC(mc), NC(nc), KC(kc), MR(mr), NR(nr), tile_size(mr * nr) {}

  std::shared_ptr<image_kernel_object<T>> image_kernel_cache;
  std::mutex cache_mutex;
};

// "AARCH64 A57" or "none"; null until the first kernel object has been made.
extern std::atomic<const char*> selected_kernel_name;

// The process-wide kernel object of T, made on first use. The result refers to the library's own
// pointer, so only a caller that keeps a copy touches the reference count.
template <class T>
const std::shared_ptr<kernel_object<T>>& get_kernel();

}  // namespace zupra::kernels

namespace zupra::parallel {
using kernels::get_kernel;
}
