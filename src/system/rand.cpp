// The pseudo-random generator of the C standard's example: a 32-bit linear
// congruential state whose bits 16-30 are the result.
#include <stdlib.h>

#include "support/types.h"

namespace {
amber::u32 state = 1;
}  // namespace

extern "C" void srand(unsigned seed) { state = seed; }

extern "C" int rand() {
  state = state * 1103515245u + 12345u;
  return static_cast<int>((state >> 16) & RAND_MAX);
}
