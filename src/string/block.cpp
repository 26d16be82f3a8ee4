// The counted-block routines: blocks under 16 bytes in integer registers,
// longer ones in the SSE2 form where the processor has it and in the
// word-and-tail form otherwise.
#pragma GCC optimize("no-tree-loop-distribute-patterns")

#include "string/cpu.h"
#include "string/small_forms.h"
#include "string/sse2_forms.h"
#include "string/word_forms.h"

using amber::u8;
using amber::usize;
namespace small = amber::small;
namespace cpu = amber::cpu;
namespace sse2 = amber::sse2;
namespace word = amber::word;

// Whatever the entry points do not keep, the SSE2 forms can take.
static_assert(small::limit == sse2::min_block);

namespace {

// The dispatch of the blocks of 16 bytes or more, kept out of the entry
// points so that their short path needs no look at the processor flag.
// With the standard calling convention kept (noipa), entry, dispatch and
// form reach each other by plain jumps.
[[gnu::noipa]] void* large_memcpy(void* dst, const void* src, usize n) {
  return cpu::has_sse2() ? sse2::memcpy(dst, src, n) : word::memcpy(dst, src, n);
}
[[gnu::noipa]] void* large_memmove(void* dst, const void* src, usize n) {
  return cpu::has_sse2() ? sse2::memmove(dst, src, n) : word::memmove(dst, src, n);
}
[[gnu::noipa]] void* large_memset(void* dst, int c, usize n) {
  return cpu::has_sse2() ? sse2::memset(dst, c, n) : word::memset(dst, c, n);
}
[[gnu::noipa]] int large_memcmp(const void* a, const void* b, usize n) {
  return cpu::has_sse2() ? sse2::memcmp(a, b, n) : word::memcmp(a, b, n);
}

}  // namespace

extern "C" void* memcpy(void* dst, const void* src, usize n) {
  if (n >= small::limit) return large_memcpy(dst, src, n);
  small::copy(static_cast<u8*>(dst), static_cast<const u8*>(src), n);
  return dst;
}

extern "C" void* memmove(void* dst, const void* src, usize n) {
  if (n >= small::limit) return large_memmove(dst, src, n);
  small::move(static_cast<u8*>(dst), static_cast<const u8*>(src), n);
  return dst;
}

extern "C" void* memset(void* dst, int c, usize n) {
  if (n >= small::limit) return large_memset(dst, c, n);
  small::fill(static_cast<u8*>(dst), static_cast<u8>(c), n);
  return dst;
}

extern "C" int memcmp(const void* a, const void* b, usize n) {
  if (a == b) return 0;
  if (n >= small::limit) return large_memcmp(a, b, n);
  return small::compare(static_cast<const u8*>(a), static_cast<const u8*>(b), n);
}

// Every length goes to the chosen form: the first aligned block of the
// SSE2 form covers a short area at once. The form is chosen by the dynamic
// loader when it binds the name (an indirect function).
extern "C" {
static decltype(&sse2::memchr) resolve_memchr() {
  return cpu::choose(sse2::memchr, word::memchr);
}
void* memchr(const void* s, int c, usize n) __attribute__((ifunc("resolve_memchr")));
}
