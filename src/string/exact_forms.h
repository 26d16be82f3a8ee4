// The byte-exact forms of the scans and the comparison: each reads the
// bytes its result depends on, one at a time and in order, and no byte past
// the terminator, the byte found or the first difference. The loader binds
// them under valgrind's memcheck, which reports a branch on a byte that was
// never written: the fast forms read whole words or blocks past the end of
// a string, and their results do not depend on those bytes, but memcheck
// cannot tell. They are cold, kept apart from the forms that run outside
// valgrind.
//
// The header depends on nothing but the compiler, so that a test can build
// these forms on their own and check them on any processor.
#pragma once

namespace amber {
namespace exact __attribute__((__visibility__("hidden"))) {

using byte = unsigned char;
using size = __SIZE_TYPE__;

inline int sign(byte a, byte b) { return a < b ? -1 : 1; }

[[gnu::noinline, gnu::cold]] inline int memcmp(const void* a, const void* b, size n) {
  auto* x = static_cast<const byte*>(a);
  auto* y = static_cast<const byte*>(b);
  for (; n; --n, ++x, ++y)
    if (*x != *y) return sign(*x, *y);
  return 0;
}

[[gnu::noinline, gnu::cold]] inline void* memchr(const void* s, int c, size n) {
  auto* p = static_cast<const byte*>(s);
  const byte b = static_cast<byte>(c);
  for (; n; --n, ++p)
    if (*p == b) return const_cast<byte*>(p);
  return nullptr;
}

[[gnu::noinline, gnu::cold]] inline size strlen(const char* s) {
  const char* p = s;
  while (*p) ++p;
  return static_cast<size>(p - s);
}

[[gnu::noinline, gnu::cold]] inline char* strchr(const char* s, int c) {
  const char want = static_cast<char>(c);
  for (;; ++s) {
    if (*s == want) return const_cast<char*>(s);
    if (!*s) return nullptr;
  }
}

[[gnu::noinline, gnu::cold]] inline int strcmp(const char* a, const char* b) {
  auto* x = reinterpret_cast<const byte*>(a);
  auto* y = reinterpret_cast<const byte*>(b);
  for (;; ++x, ++y) {
    if (*x != *y) return sign(*x, *y);
    if (!*x) return 0;
  }
}

}  // namespace exact
}  // namespace amber
