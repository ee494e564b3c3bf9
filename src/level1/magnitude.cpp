// Reductions of one vector: the position of its largest or smallest magnitude, the sum of its
// magnitudes, and its Euclidean norm. Increments are positive below the drivers.

#include <functional>

#include "frame/export.h"
#include "level1/level1.h"
#include "level1/slices.h"

namespace zupra::parallel::blas {

// The first of element(0) ... element(n - 1) whose magnitude no other beats. A NaN neither beats
// nor is beaten, so it wins in front and is passed over elsewhere.
template <class Beats, class Element>
long first_best(long n, Element element) {
  // n must be at least 1, since element(0) is read before the loop.
  long position = 0;
  auto best = cabs1(element(0));
  for (long i = 1; i < n; ++i) {
    const auto magnitude = cabs1(element(i));
    // The comparison is strict, which keeps the first of equals: magnitudes 3, 5, 5 under
    // std::greater give position 1.
    if (Beats()(magnitude, best)) {
      best = magnitude;
      position = i;
    }
  }
  return position;
}

// The position counts from zero within the n elements given, so search_slice has to add where its
// slice begins.
template <class T, class R>
long amax_serial(long n, const T* x, long incx) {
  return first_best<std::greater<R>>(n, [=](long i) { return x[i * incx]; });
}

template <class T, class R>
long amin_serial(long n, const T* x, long incx) {
  return first_best<std::less<R>>(n, [=](long i) { return x[i * incx]; });
}

// A slot holds the offset in x of its slice's candidate.
template <class T, class R>
struct amax_object {
  long* partials;
  long n;
  const T* x;
  long incx;
};

// The same fields under another type, which makes the tasks look for the smallest magnitude.
template <class T, class R>
struct amin_object : amax_object<T, R> {};

// Leaves the winner of one slice in its slot, as an offset from the start of x, so that search can
// read the element again when it compares the candidates.
template <class X, class Serial>
void search_slice(const task_object<X>& task, Serial serial) {
  const X& r = *task.record;
  // Only the whole vector's first element may win as a NaN; any other would hide its slice.
  range part = task.first();
  // Stops at the last element at the latest, so serial gets at least one. A slice of nothing but
  // NaNs then offers a NaN, which the comparison of candidates passes over.
  if (part.begin > 0)
    while (part.size() > 1 && std::isnan(cabs1(r.x[part.begin * r.incx]))) ++part.begin;
  // If part.begin is 5 after the skipping, serial returns 2 and incx is 3, the slot gets (5 + 2) *
  // 3 = 21.
  slot_of(task) = (part.begin + serial(part.size(), r.x + part.begin * r.incx, r.incx)) * r.incx;
}

template <class T, class R>
void amax_task_run(const task_object<amax_object<T, R>>& task, scratch&) {
  search_slice(task, amax_serial<T, R>);
}
ZUPRA_TASK_TYPE(amax_object, amax_task_run)

template <class T, class R>
void amin_task_run(const task_object<amin_object<T, R>>& task, scratch&) {
  search_slice(task, amin_serial<T, R>);
}
ZUPRA_TASK_TYPE(amin_object, amin_task_run)

template <class T, class Beats, class X, class Serial>
long search(const X& r, Serial serial) {
  // An empty vector, a single element and an increment that is not positive give 0. Past this line
  // first_best has an element to start from and the division by incx is defined.
  if (r.n <= 1 || r.incx <= 0) return 0;
  return reduce_slices<T>(
      r, [&] { return serial(r.n, r.x, r.incx); },
      [&](int count, const long* offsets) {
        // Candidates are compared by the same rule as elements, so a tie goes to the earlier slot.
        const long best = first_best<Beats>(count, [&](long t) { return r.x[offsets[t]]; });
        // Turns the offset back into a position: 21 with incx 3 gives 7.
        return offsets[best] / r.incx;
      });
}

template <class T, class R>
long amax_driver(long n, const T* x, long incx) {
  return search<T, std::greater<R>>(amax_object<T, R>{nullptr, n, x, incx}, amax_serial<T, R>);
}

template <class T, class R>
long amin_driver(long n, const T* x, long incx) {
  return search<T, std::less<R>>(amin_object<T, R>{{nullptr, n, x, incx}}, amin_serial<T, R>);
}

// A complex element counts |Re| + |Im| and not its modulus: 3 - 4i adds 7.
template <class T, class R>
R asum_serial(long n, const T* x, long incx) {
  R sum = 0;
  for (long i = 0; i < n; ++i) sum += cabs1(x[i * incx]);
  return sum;
}

// Squares are taken relative to the largest part so far, so none overflows, and none that matters
// underflows.
template <class T, class R>
R nrm2_serial(long n, const T* x, long incx) {
  // Up to rounding, scale squared times ssq is the sum of the squares so far. For 3 and 4, the 3
  // gives scale 3 and ssq 1. The 4 gives r = 0.75, ssq = 0.5625 + 1 = 1.5625 and scale 4, and the
  // result is 4 * 1.25 = 5.
  R scale = 0, ssq = 1;
  const auto add_square = [&](R part) {
    // A zero adds nothing, and while scale is still 0 it would divide 0 by 0 below.
    if (part == 0) return;
    const R a = ABS(part);
    if (a > scale) {
      // The old sum is restated relative to the new, larger part, which itself counts as 1. The
      // ratio needs the old scale, so scale is replaced last.
      const R r = scale / a;
      ssq = std::fma(r * r, ssq, R(1));
      scale = a;
    } else {
      // A NaN comes here too, since it fails a > scale, and turns ssq into a NaN that stays.
      const R r = a / scale;
      ssq = std::fma(r, r, ssq);
    }
  };
  for (long i = 0; i < n; ++i) {
    add_square(REAL(x[i * incx]));
    add_square(IMAG(x[i * incx]));
  }
  // Zeros alone leave scale at 0, so their norm is 0.
  return scale * SQRT(ssq);
}

template <class T, class R>
struct asum_object {
  R* partials;
  long n;
  const T* x;
  long incx;
};

// A separate type so that its tasks take norms, with the fields of asum_object.
template <class T, class R>
struct nrm2_object : asum_object<T, R> {};

template <class T, class R>
void asum_task_run(const task_object<asum_object<T, R>>& task, scratch&) {
  const vector_view x = x_slice(task);
  slot_of(task) = asum_serial<T, R>(x.size(), x.data(), x.inc());
}
ZUPRA_TASK_TYPE(asum_object, asum_task_run)

template <class T, class R>
void nrm2_task_run(const task_object<nrm2_object<T, R>>& task, scratch&) {
  const vector_view x = x_slice(task);
  slot_of(task) = nrm2_serial<T, R>(x.size(), x.data(), x.inc());
}
ZUPRA_TASK_TYPE(nrm2_object, nrm2_task_run)

template <class T, class R>
R asum_driver(long n, const T* x, long incx) {
  if (n <= 0 || incx <= 0) return 0;
  // Partial sums are not negative, so taking their magnitudes changes nothing and the serial loop
  // can add them up.
  return reduce_slices<T>(
      asum_object<T, R>{nullptr, n, x, incx}, [=] { return asum_serial<T, R>(n, x, incx); },
      [](int count, const R* sums) { return asum_serial<R, R>(count, sums, 1); });
}

template <class T, class R>
R nrm2_driver(long n, const T* x, long incx) {
  if (n <= 0 || incx <= 0) return 0;
  // The norm of the slices' norms is the norm of the whole: {3, 4} and {12} give 5 and 12, and
  // those give 13.
  return reduce_slices<T>(
      nrm2_object<T, R>{{nullptr, n, x, incx}}, [=] { return nrm2_serial<T, R>(n, x, incx); },
      [](int count, const R* norms) { return nrm2_serial<R, R>(count, norms, 1); });
}

// R is not passed, as level1.h defaults it to the real type of T. Result must agree with it, or be
// long for the searches.
#define ZUPRA_REDUCTION(name, NAME, driver, T, Result)                    \
  template decltype(driver<T>) driver<T>;                                 \
  ZUPRA_EXPORT Result name(const long* n, const T* x, const long* incx) { \
    return driver(*n, x, *incx);                                          \
  }                                                                       \
  ZUPRA_EXPORT_ALIASES(name, NAME)

ZUPRA_REDUCTION(isamax, ISAMAX, amax_driver, float, long)
ZUPRA_REDUCTION(idamax, IDAMAX, amax_driver, double, long)
ZUPRA_REDUCTION(icamax, ICAMAX, amax_driver, cfloat, long)
ZUPRA_REDUCTION(izamax, IZAMAX, amax_driver, cdouble, long)
ZUPRA_REDUCTION(isamin, ISAMIN, amin_driver, float, long)
ZUPRA_REDUCTION(idamin, IDAMIN, amin_driver, double, long)
ZUPRA_REDUCTION(icamin, ICAMIN, amin_driver, cfloat, long)
ZUPRA_REDUCTION(izamin, IZAMIN, amin_driver, cdouble, long)
ZUPRA_REDUCTION(sasum, SASUM, asum_driver, float, float)
ZUPRA_REDUCTION(dasum, DASUM, asum_driver, double, double)
ZUPRA_REDUCTION(scasum, SCASUM, asum_driver, cfloat, float)
ZUPRA_REDUCTION(dzasum, DZASUM, asum_driver, cdouble, double)
ZUPRA_REDUCTION(snrm2, SNRM2, nrm2_driver, float, float)
ZUPRA_REDUCTION(dnrm2, DNRM2, nrm2_driver, double, double)
ZUPRA_REDUCTION(scnrm2, SCNRM2, nrm2_driver, cfloat, float)
ZUPRA_REDUCTION(dznrm2, DZNRM2, nrm2_driver, cdouble, double)

ZUPRA_EXPORT float scabs1(const cfloat* z) { return cabs1(*z); }
ZUPRA_EXPORT_ALIASES(scabs1, SCABS1)

ZUPRA_EXPORT double dcabs1(const cdouble* z) { return cabs1(*z); }
ZUPRA_EXPORT_ALIASES(dcabs1, DCABS1)

}  // namespace zupra::parallel::blas
