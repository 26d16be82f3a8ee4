// Measuring, comparing and searching zero-terminated strings.
#pragma GCC optimize("no-tree-loop-distribute-patterns")

#include "string/cpu.h"
#include "string/exact_forms.h"
#include "string/sse2_forms.h"
#include "string/word_forms.h"

using amber::u8;
using amber::usize;
namespace cpu = amber::cpu;
namespace exact = amber::exact;
namespace sse2 = amber::sse2;
namespace word = amber::word;

// The scans are short for short strings, so their form is chosen once, by
// the dynamic loader when it binds the name (an indirect function): a call
// goes straight to the form, with no look at the processor flag.
extern "C" {
static decltype(&sse2::strlen) resolve_strlen() {
  return cpu::choose(sse2::strlen, word::strlen, exact::strlen);
}
static decltype(&sse2::strcmp) resolve_strcmp() {
  return cpu::choose(sse2::strcmp, word::strcmp, exact::strcmp);
}
static decltype(&sse2::strchr) resolve_strchr() {
  return cpu::choose(sse2::strchr, word::strchr, exact::strchr);
}
usize strlen(const char* s) __attribute__((ifunc("resolve_strlen")));
int strcmp(const char* a, const char* b) __attribute__((ifunc("resolve_strcmp")));
char* strchr(const char* s, int c) __attribute__((ifunc("resolve_strchr")));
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
