// The hash of a key string for a table of 2^m slots: a multiplicative hash
// of a cheap checksum, whose top m bits give the first slot and whose next
// m bits, made odd, give the probe step.
#pragma once

#include "support/types.h"

namespace search {

using amber::u32;

// Bits in a character, found by shifting an all-ones character to zero.
constexpr int count_bits(unsigned char c) { return c ? 1 + count_bits(c >> 1) : 0; }
constexpr int bitsper = count_bits(static_cast<unsigned char>(~0u));
static_assert(bitsper == 8);

constexpr u32 multiplier = 0xEFC5589Bu;

// The sum of the characters, each taken signed, plus their number.
inline u32 crunch(const char* key) {
  u32 sum = 0, n = 0;
  for (; *key; ++key, ++n) sum += static_cast<u32>(static_cast<signed char>(*key));
  return sum + n;
}

inline u32 scramble(u32 checksum) { return checksum * multiplier; }

// The top m bits of the scrambled checksum h; 1 <= m <= 31.
inline u32 hashm(u32 h, int m) { return h >> (4 * bitsper - m); }

// The m bits below those, with the lowest forced on so that the step is odd
// and a power-of-two table is probed through every slot.
inline u32 hash2m(u32 h, int m) { return ((h << m) >> (4 * bitsper - m)) | 1; }

}  // namespace search
