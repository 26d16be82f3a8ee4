// The block operations the compiler may call on its own (structure copies
// and clears). The host is linked without any C library, so it carries its
// own; they stay hidden inside the host.
#include "support/types.h"

using amber::usize;

#define HOST_MEMOP                                      \
  extern "C" __attribute__((visibility("hidden"),      \
                            optimize("no-tree-loop-distribute-patterns")))

HOST_MEMOP void* memcpy(void* dst, const void* src, usize n) {
  void* d = dst;
  asm volatile("rep movsb" : "+D"(d), "+S"(src), "+c"(n) : : "memory");
  return dst;
}

HOST_MEMOP void* memmove(void* dst, const void* src, usize n) {
  auto* d = static_cast<unsigned char*>(dst);
  auto* s = static_cast<const unsigned char*>(src);
  if (d <= s || d >= s + n) return memcpy(dst, src, n);
  while (n--) d[n] = s[n];
  return dst;
}

HOST_MEMOP void* memset(void* dst, int c, usize n) {
  void* d = dst;
  asm volatile("rep stosb" : "+D"(d), "+c"(n) : "a"(c) : "memory");
  return dst;
}

HOST_MEMOP int memcmp(const void* a, const void* b, usize n) {
  auto* x = static_cast<const unsigned char*>(a);
  auto* y = static_cast<const unsigned char*>(b);
  for (usize i = 0; i < n; ++i)
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
  return 0;
}
