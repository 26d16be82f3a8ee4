// Questions to valgrind, asked with its client request. The request is a
// fixed instruction sequence: four rotations of edi by 3, 13, 29 and 19
// bits (64 in all, so edi is unchanged) and then xchgl %ebx, %ebx. A real
// processor runs it as a few no-ops and leaves edx at the default it holds;
// valgrind recognises it, reads the request word and its five arguments at
// eax, and answers in edx. A tool that does not know a request leaves the
// default too.
#pragma once

#include "support/types.h"

namespace amber::valgrind {

struct Request {
  u32 code;
  u32 args[5];
};
static_assert(sizeof(Request) == 24);

inline u32 ask(const Request& request, u32 fallback) {
  u32 answer = fallback;
  asm volatile(
      "roll $3, %%edi\n\t"
      "roll $13, %%edi\n\t"
      "roll $29, %%edi\n\t"
      "roll $19, %%edi\n\t"
      "xchgl %%ebx, %%ebx"
      : "+d"(answer)
      : "a"(&request)
      : "cc", "memory");
  return answer;
}

// Memcheck's request codes start at 'M', 'C' in the top two bytes; the one
// asked here checks that a range may be accessed, answering 0 when it may.
inline constexpr u32 memcheck_base = u32('M') << 24 | u32('C') << 16;
inline constexpr u32 check_addressable = memcheck_base + 4;

// Whether memcheck watches the program: asked about a word it may surely
// access (the request itself), memcheck answers 0; a real processor and
// the other tools leave the fallback of 1.
inline bool under_memcheck() {
  Request request{check_addressable, {0, 4, 0, 0, 0}};
  request.args[0] = static_cast<u32>(reinterpret_cast<uptr>(&request));
  return ask(request, 1) == 0;
}

}  // namespace amber::valgrind
