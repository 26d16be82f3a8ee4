// Binary search of a sorted array.
#include <search.h>

// The range is kept as element indices [lo, hi), which probes the same
// elements as halving the inclusive byte range from the first to the last
// element (the lower middle of an even count) without forming an address
// before the array or dividing by the width.
extern "C" void* bsearch(const void* key, const void* base, size_t nel,
                         size_t width, int (*compar)(const void*, const void*)) {
  const char* b = static_cast<const char*>(base);
  size_t lo = 0, hi = nel;
  while (lo < hi) {
    size_t mid = lo + (hi - 1 - lo) / 2;
    const char* e = b + mid * width;
    int c = compar(key, e);
    if (c == 0) return const_cast<char*>(e);
    if (c < 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  return nullptr;
}
