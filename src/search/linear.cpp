// Linear search of an unsorted array, and appending a key not found.
#include <search.h>
#include <string.h>

#include "support/export.h"

namespace {

// Counted rather than bounded by an end address, so a count that would
// carry the end past the top of the address space still stops at a match.
char* first_equal(const void* key, const void* base, size_t n, size_t width,
                  int (*compar)(const void*, const void*)) {
  const char* e = static_cast<const char*>(base);
  for (; n; --n, e += width)
    if (compar(key, e) == 0) return const_cast<char*>(e);
  return nullptr;
}

}  // namespace

extern "C" void* _lfind(const void* key, const void* base, size_t* nelp,
                        size_t width, int (*compar)(const void*, const void*)) {
  return first_equal(key, base, *nelp, width, compar);
}
AMBER_WEAK_ALIAS(_lfind, lfind);

extern "C" void* _lsearch(const void* key, void* base, size_t* nelp,
                          size_t width, int (*compar)(const void*, const void*)) {
  if (char* found = first_equal(key, base, *nelp, width, compar)) return found;
  char* end = static_cast<char*>(base) + *nelp * width;
  memcpy(end, key, width);
  ++*nelp;
  return end;
}
AMBER_WEAK_ALIAS(_lsearch, lsearch);
