// Whether the program runs on valgrind's simulated processor, asked with
// valgrind's client request. The request is a fixed instruction sequence:
// four rotations of edi by 3, 13, 29 and 19 bits (64 in all, so edi is
// unchanged) and then xchgl %ebx, %ebx. A real processor runs it as a few
// no-ops and leaves edx at its default; valgrind recognises it, reads the
// request word and its five arguments at eax, and answers in edx.
#pragma once

#include "support/types.h"

namespace amber::valgrind {

inline constexpr u32 request_running = 0x1001;  // how many valgrinds host us

struct Request {
  u32 code;
  u32 args[5];
};
static_assert(sizeof(Request) == 24);

// The number of valgrind layers the program runs on: 0 on a real processor.
inline u32 running() {
  Request request{request_running, {0, 0, 0, 0, 0}};
  u32 answer = 0;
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

}  // namespace amber::valgrind
