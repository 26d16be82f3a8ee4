// The counted-block routines: blocks under 16 bytes in integer registers,
// longer ones in the SSE2 form where the processor has it and in the
// word-and-tail form otherwise. Each routine's whole form, short path
// included, is chosen by the dynamic loader when it binds the name (an
// indirect function), so a call reaches it with no look at the processor.
#pragma GCC optimize("no-tree-loop-distribute-patterns")

#include "string/cpu.h"
#include "string/exact_forms.h"
#include "string/small_forms.h"
#include "string/sse2_forms.h"
#include "string/word_forms.h"

using amber::u8;
using amber::usize;
namespace small = amber::small;
namespace cpu = amber::cpu;
namespace exact = amber::exact;
namespace sse2 = amber::sse2;
namespace word = amber::word;

// Whatever the short paths do not keep, the SSE2 forms can take.
static_assert(small::limit == sse2::min_block);

namespace {

// A routine's form: the short path for blocks under small::limit, the
// given form's long path for the rest.
template <void* (*large)(void*, const void*, usize)>
void* copy_form(void* dst, const void* src, usize n) {
  if (n >= small::limit) return large(dst, src, n);
  small::copy(static_cast<u8*>(dst), static_cast<const u8*>(src), n);
  return dst;
}

template <void* (*large)(void*, const void*, usize)>
void* move_form(void* dst, const void* src, usize n) {
  if (n >= small::limit) return large(dst, src, n);
  small::move(static_cast<u8*>(dst), static_cast<const u8*>(src), n);
  return dst;
}

template <void* (*large)(void*, int, usize)>
void* fill_form(void* dst, int c, usize n) {
  if (n >= small::limit) return large(dst, c, n);
  small::fill(static_cast<u8*>(dst), static_cast<u8>(c), n);
  return dst;
}

template <int (*large)(const void*, const void*, usize)>
int compare_form(const void* a, const void* b, usize n) {
  if (a == b) return 0;
  if (n >= small::limit) return large(a, b, n);
  return small::compare(static_cast<const u8*>(a), static_cast<const u8*>(b), n);
}

}  // namespace

extern "C" {
static decltype(&copy_form<sse2::memcpy>) resolve_memcpy() {
  return cpu::choose(copy_form<sse2::memcpy>, copy_form<word::memcpy>);
}
static decltype(&move_form<sse2::memmove>) resolve_memmove() {
  return cpu::choose(move_form<sse2::memmove>, move_form<word::memmove>);
}
static decltype(&fill_form<sse2::memset>) resolve_memset() {
  return cpu::choose(fill_form<sse2::memset>, fill_form<word::memset>);
}
static decltype(&compare_form<sse2::memcmp>) resolve_memcmp() {
  return cpu::choose(compare_form<sse2::memcmp>, compare_form<word::memcmp>, exact::memcmp);
}
// Every length goes to the chosen form: the first aligned block of the
// SSE2 form covers a short area at once.
static decltype(&sse2::memchr) resolve_memchr() {
  return cpu::choose(sse2::memchr, word::memchr, exact::memchr);
}
void* memcpy(void* dst, const void* src, usize n) __attribute__((ifunc("resolve_memcpy")));
void* memmove(void* dst, const void* src, usize n) __attribute__((ifunc("resolve_memmove")));
void* memset(void* dst, int c, usize n) __attribute__((ifunc("resolve_memset")));
int memcmp(const void* a, const void* b, usize n) __attribute__((ifunc("resolve_memcmp")));
void* memchr(const void* s, int c, usize n) __attribute__((ifunc("resolve_memchr")));
}
