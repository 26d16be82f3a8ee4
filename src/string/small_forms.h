// Blocks of fewer than 16 bytes, with integer loads and stores only: the
// short path of both forms of each counted-block routine. Each is a few
// overlapping words inside the block.
#pragma once

#include "support/types.h"

namespace amber::small {

inline constexpr usize limit = 16;  // the forms serve n < limit

using u16u = u16 __attribute__((__may_alias__, __aligned__(1)));
using u32u = u32 __attribute__((__may_alias__, __aligned__(1)));

inline u32 load32(const u8* p) { return *reinterpret_cast<const u32u*>(p); }
inline void store32(u8* p, u32 w) { *reinterpret_cast<u32u*>(p) = w; }

// Non-overlapping blocks: each word is stored as soon as it is loaded, which
// keeps the entry point's register use (and its prologue) small.
inline void copy(u8* d, const u8* s, usize n) {
  if (n >= 8) {
    store32(d, load32(s));
    store32(d + 4, load32(s + 4));
    store32(d + n - 8, load32(s + n - 8));
    store32(d + n - 4, load32(s + n - 4));
  } else if (n >= 4) {
    store32(d, load32(s));
    store32(d + n - 4, load32(s + n - 4));
  } else if (n >= 2) {
    *reinterpret_cast<u16u*>(d) = *reinterpret_cast<const u16u*>(s);
    *reinterpret_cast<u16u*>(d + n - 2) = *reinterpret_cast<const u16u*>(s + n - 2);
  } else if (n) {
    *d = *s;
  }
}

// Blocks that may overlap: every load before the first store.
inline void move(u8* d, const u8* s, usize n) {
  if (n >= 8) {
    const u32 a = load32(s), b = load32(s + 4);
    const u32 c = load32(s + n - 8), e = load32(s + n - 4);
    store32(d, a);
    store32(d + 4, b);
    store32(d + n - 8, c);
    store32(d + n - 4, e);
  } else if (n >= 4) {
    const u32 a = load32(s), b = load32(s + n - 4);
    store32(d, a);
    store32(d + n - 4, b);
  } else if (n >= 2) {
    const u16 a = *reinterpret_cast<const u16u*>(s);
    const u16 b = *reinterpret_cast<const u16u*>(s + n - 2);
    *reinterpret_cast<u16u*>(d) = a;
    *reinterpret_cast<u16u*>(d + n - 2) = b;
  } else if (n) {
    *d = *s;
  }
}

inline void fill(u8* d, u8 b, usize n) {
  const u32 w = b * 0x01010101u;
  if (n >= 8) {
    store32(d, w);
    store32(d + 4, w);
    store32(d + n - 8, w);
    store32(d + n - 4, w);
  } else if (n >= 4) {
    store32(d, w);
    store32(d + n - 4, w);
  } else {
    for (usize i = 0; i < n; ++i) d[i] = b;
  }
}

// Words compared as big-endian numbers give the order of their first
// differing byte.
inline int compare(const u8* x, const u8* y, usize n) {
  for (; n >= 4; n -= 4, x += 4, y += 4) {
    const u32 p = load32(x), q = load32(y);
    if (p != q) return __builtin_bswap32(p) < __builtin_bswap32(q) ? -1 : 1;
  }
  for (; n; --n, ++x, ++y)
    if (*x != *y) return *x < *y ? -1 : 1;
  return 0;
}

}  // namespace amber::small
