// The SSE2 forms of the block routines, chosen by the dynamic loader when
// the processor has SSE2. Same results as the word forms. The counted
// copies, fill and comparison serve blocks of 16 bytes or more (shorter
// ones stay in the short path in front of them); the searches take any
// length.
#pragma once

#include "support/types.h"

namespace amber {
namespace sse2 __attribute__((__visibility__("hidden"))) {

inline constexpr usize min_block = 16;

void* memcpy(void* dst, const void* src, usize n);
void* memmove(void* dst, const void* src, usize n);
void* memset(void* dst, int c, usize n);
int memcmp(const void* a, const void* b, usize n);
int strcmp(const char* a, const char* b);
usize strlen(const char* s);
char* strchr(const char* s, int c);
void* memchr(const void* s, int c, usize n);

}  // namespace sse2
}  // namespace amber
