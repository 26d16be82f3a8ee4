// The word-and-tail forms of the block routines: four-byte words where a
// word is known to lie inside the arguments (or inside a page that holds a
// byte of them), bytes elsewhere. They run on processors without SSE2;
// their results are the byte-by-byte results.
//
// The header depends on nothing but the compiler, so that a test can build
// these forms on their own and check them on any processor.
#pragma once

// Hidden, and kept out of line, so that the short paths in front of them
// reach them with a plain jump.
namespace amber {
namespace word __attribute__((__visibility__("hidden"))) {

using byte = unsigned char;
using size = __SIZE_TYPE__;
using u32 = __UINT32_TYPE__;
using u16 = __UINT16_TYPE__;
using uptr = __UINTPTR_TYPE__;
using word = u32 __attribute__((__may_alias__, __aligned__(1)));

constexpr u32 ones = 0x01010101u;
constexpr u32 highs = 0x80808080u;
constexpr uptr page_size = 4096;

// Non-zero exactly when some byte of w is zero.
constexpr u32 zero_byte(u32 w) { return (w - ones) & ~w & highs; }

static_assert(zero_byte(0x41424300u) != 0 && zero_byte(0x00424344u) != 0);
static_assert(zero_byte(0x41424344u) == 0 && zero_byte(0x80808080u) == 0);

// Whether a word read at p stays inside p's page.
inline bool word_fits_page(const void* p) {
  return (reinterpret_cast<uptr>(p) & (page_size - 1)) <= page_size - 4;
}

inline int sign(byte a, byte b) { return a < b ? -1 : 1; }

inline u32 load(const void* p) { return *static_cast<const word*>(p); }
inline void store(void* p, u32 w) { *static_cast<word*>(p) = w; }

[[gnu::noinline]] inline void* memcpy(void* dst, const void* src, size n) {
  auto* d = static_cast<byte*>(dst);
  auto* s = static_cast<const byte*>(src);
  for (size i = n / 4; i; --i, d += 4, s += 4) store(d, load(s));
  for (size i = n % 4; i; --i) *d++ = *s++;
  return dst;
}

[[gnu::noinline]] inline void* memmove(void* dst, const void* src, size n) {
  auto* d = static_cast<byte*>(dst);
  auto* s = static_cast<const byte*>(src);
  if (d <= s) {
    // Each word is read before the store that could overlap what follows.
    for (; n >= 4; n -= 4, d += 4, s += 4) store(d, load(s));
    while (n--) *d++ = *s++;
  } else {
    for (; n >= 4; n -= 4) store(d + n - 4, load(s + n - 4));
    while (n--) d[n] = s[n];
  }
  return dst;
}

[[gnu::noinline]] inline void* memset(void* dst, int c, size n) {
  auto* d = static_cast<byte*>(dst);
  const byte b = static_cast<byte>(c);
  if (n <= 20) {
    while (n--) *d++ = b;
    return dst;
  }
  const u32 w = b * ones;
  for (size i = n / 4; i; --i, d += 4) store(d, w);
  for (size i = n % 4; i; --i) *d++ = b;
  return dst;
}

[[gnu::noinline]] inline int memcmp(const void* a, const void* b, size n) {
  auto* x = static_cast<const byte*>(a);
  auto* y = static_cast<const byte*>(b);
  if (x == y) return 0;
  for (; n >= 4 && load(x) == load(y); n -= 4, x += 4, y += 4) {
  }
  for (; n; --n, ++x, ++y)
    if (*x != *y) return sign(*x, *y);
  return 0;
}

[[gnu::noinline]] inline size strlen(const char* str) {
  auto* p = reinterpret_cast<const byte*>(str);
  for (; reinterpret_cast<uptr>(p) & 3; ++p)
    if (!*p) return p - reinterpret_cast<const byte*>(str);
  // Aligned words never cross into another page.
  while (!zero_byte(load(p))) p += 4;
  while (*p) ++p;
  return p - reinterpret_cast<const byte*>(str);
}

[[gnu::noinline]] inline char* strchr(const char* str, int c) {
  auto* p = reinterpret_cast<const byte*>(str);
  const byte b = static_cast<byte>(c);
  for (;; p += 4) {
    if (p[0] == b) return (char*)p;
    if (!p[0]) return nullptr;
    if (p[1] == b) return (char*)p + 1;
    if (!p[1]) return nullptr;
    if (p[2] == b) return (char*)p + 2;
    if (!p[2]) return nullptr;
    if (p[3] == b) return (char*)p + 3;
    if (!p[3]) return nullptr;
  }
}

[[gnu::noinline]] inline void* memchr(const void* s, int c, size n) {
  auto* p = static_cast<const byte*>(s);
  const byte b = static_cast<byte>(c);
  for (; n; --n, ++p)
    if (*p == b) return (void*)p;
  return nullptr;
}

// Four bytes at a time while both words stay inside the page of the bytes
// they start with; byte by byte near a page end.
[[gnu::noinline]] inline int strcmp(const char* a, const char* b) {
  auto* x = reinterpret_cast<const byte*>(a);
  auto* y = reinterpret_cast<const byte*>(b);
  if (x == y) return 0;
  for (;;) {
    if (word_fits_page(x) && word_fits_page(y)) {
      const u32 w = load(x);
      if (w == load(y)) {
        if (zero_byte(w)) return 0;
        x += 4;
        y += 4;
        continue;
      }
      // The words differ, so a difference or an end lies within them.
      for (int i = 0;; ++i) {
        if (x[i] != y[i]) return sign(x[i], y[i]);
        if (!x[i]) return 0;
      }
    }
    if (*x != *y) return sign(*x, *y);
    if (!*x) return 0;
    ++x;
    ++y;
  }
}

}  // namespace word
}  // namespace amber
