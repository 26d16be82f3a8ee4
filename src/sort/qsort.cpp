// Quicksort that leaves partitions of fewer than four elements alone, then
// one insertion pass over the whole array, behind a sentinel (the smallest
// of the first elements moved to the front). The sort is not stable.
#include <stdlib.h>

#include "sort/exchange.h"

using namespace sort;

namespace {

using Compare = int (*)(const void*, const void*);

// The sort's parameters, set by every call. Not reentrant: a comparison
// function must not sort.
usize qsz;      // element width in bytes
Compare qcmp;   // the caller's comparison
usize thresh;   // partitions of fewer bytes are left to the insertion pass
usize mthresh;  // partitions of at least this many bytes take a median of three

constexpr usize limit = ~usize{0};

// A width times k, held at the largest count when it would not fit (such
// an array does not fit the address space, so the threshold is never met).
usize times(usize width, usize k) { return width <= limit / k ? width * k : limit; }

// Sorts the whole elements of [base, max) down to partitions below thresh:
// the smaller side of each partition recursively, the larger by iterating,
// so the recursion is at most log2 of the count deep.
template <usize W>
void qst(char* base, char* max, Exchange<W> x) {
  const Compare cmp = qcmp;
  const usize w = x.width();
  usize lo = static_cast<usize>(max - base);
  do {
    char* mid = base + w * ((lo / w) / 2);
    if (lo >= mthresh) {
      // Median of the first, middle and last, preferring the middle and
      // then the first on ties.
      char* last = max - w;
      char* j = cmp(base, mid) > 0 ? base : mid;
      if (cmp(j, last) > 0) {
        j = j == base ? mid : base;
        if (cmp(j, last) < 0) j = last;
      }
      if (j != mid) x.swap(j, mid);
    }
    char* i = base;
    char* j = max - w;
    for (;;) {
      while (i < mid && cmp(i, mid) <= 0) i += w;
      while (j > mid && cmp(mid, j) <= 0) j -= w;
      if (j > mid) {
        // i holds something not below the pivot, j something below it.
        x.swap(i, j);
        if (i == mid)
          mid = j;  // the pivot went to j, which keeps its place
        else
          j -= w;
        i += w;
        continue;
      }
      if (i == mid) break;
      // j met the pivot with i short of it: the pivot moves down to i.
      x.swap(i, mid);
      mid = i;
      j -= w;
    }
    usize below = static_cast<usize>(mid - base);
    usize above = static_cast<usize>(max - (mid + w));
    if (below <= above) {
      if (below >= thresh) qst(base, mid, x);
      base = mid + w;
      lo = above;
    } else {
      if (above >= thresh) qst(mid + w, max, x);
      max = mid;
      lo = below;
    }
  } while (lo >= thresh);
}

template <usize W>
void sort_array(char* base, usize nel, Exchange<W> x) {
  const Compare cmp = qcmp;
  const usize w = x.width();
  char* max = base + nel * w;
  char* range_end = max;
  if (nel >= 4) {
    qst(base, max, x);
    range_end = base + 4 * w;
  }
  // The smallest of the range goes to the front (the first of equal minima).
  char* least = base;
  for (char* r = base + w; r < range_end; r += w)
    if (cmp(least, r) > 0) least = r;
  if (least != base) x.swap(least, base);
  // Each element walks back past every greater one before it. The sentinel
  // stops the walk for a consistent ordering; an inconsistent one is still
  // stopped at the first element.
  for (char* r = base + w; r < max; r += w) {
    char* walk = r - w;
    char* ins;
    for (;;) {
      if (cmp(walk, r) <= 0) {
        ins = walk + w;
        break;
      }
      if (walk == base) {
        ins = base;
        break;
      }
      walk -= w;
    }
    if (ins != r) x.rotate(ins, r);
  }
}

}  // namespace

extern "C" void qsort(void* base, size_t nel, size_t width,
                      int (*compar)(const void*, const void*)) {
  if (nel <= 1 || width == 0) return;
  qsz = width;
  qcmp = compar;
  thresh = times(width, 4);
  mthresh = times(width, 6);
  char* b = static_cast<char*>(base);
  switch (width) {
    case 4: return sort_array(b, nel, Exchange<4>{});
    case 8: return sort_array(b, nel, Exchange<8>{});
    default: return sort_array(b, nel, Exchange<0>{qsz});
  }
}
