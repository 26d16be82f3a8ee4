// Measuring, comparing and searching zero-terminated strings.
#pragma GCC optimize("no-tree-loop-distribute-patterns")

#include "string/cpu.h"
#include "string/sse2_forms.h"
#include "string/word_forms.h"

using amber::u8;
using amber::usize;
namespace cpu = amber::cpu;
namespace sse2 = amber::sse2;
namespace word = amber::word;

extern "C" usize strlen(const char* s) {
  return cpu::has_sse2() ? sse2::strlen(s) : word::strlen(s);
}

extern "C" int strcmp(const char* a, const char* b) {
  return cpu::has_sse2() ? sse2::strcmp(a, b) : word::strcmp(a, b);
}

extern "C" char* strchr(const char* s, int c) {
  return cpu::has_sse2() ? sse2::strchr(s, c) : word::strchr(s, c);
}

extern "C" int strncmp(const char* a, const char* b, usize n) {
  auto* x = reinterpret_cast<const u8*>(a);
  auto* y = reinterpret_cast<const u8*>(b);
  if (x == y) return 0;
  for (usize i = 0; i < n; ++i) {
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    if (!x[i]) return 0;
  }
  return 0;
}

// The terminator first, then backward to the first byte.
extern "C" char* strrchr(const char* s, int c) {
  const char want = static_cast<char>(c);
  for (const char* p = s + strlen(s);; --p) {
    if (*p == want) return const_cast<char*>(p);
    if (p == s) return nullptr;
  }
}
