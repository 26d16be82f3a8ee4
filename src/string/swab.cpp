// Copying pairs of bytes with the two bytes of each pair exchanged.
#include "support/export.h"
#include "support/types.h"

using amber::u8;

// An odd last byte is neither read nor written; a count of 1 or less does
// nothing.
extern "C" void _swab(const void* from, void* to, int n) {
  if (n <= 1) return;
  auto* s = static_cast<const u8*>(from);
  auto* d = static_cast<u8*>(to);
  for (int pairs = n / 2; pairs; --pairs, s += 2, d += 2) {
    const u8 a = s[0], b = s[1];
    d[0] = b;
    d[1] = a;
  }
}
AMBER_WEAK_ALIAS(_swab, swab);
