// A fixed-size unsigned integer for computing the power tables at compile
// time.
#pragma once

#include "support/types.h"

namespace fp {

// Unsigned arithmetic on words held least significant first, with just the steps needed to build a
// power of ten, read its leading bits and divide by shift and subtract. Carries past the top word
// are lost, so the caller must pick Words large enough.
template <int Words> struct exact_integer {
  amber::u32 w[Words] = {};

  constexpr exact_integer() = default;
  constexpr explicit exact_integer(amber::u32 v) { w[0] = v; }

  constexpr void multiply(amber::u32 m) {
    amber::u64 carry = 0;
    const int used = (bit_length() + 31) / 32;
    // One word past those in use takes the last carry.
    for (int i = 0; i <= used && i < Words; ++i) {
      amber::u64 t = amber::u64(w[i]) * m + carry;
      w[i] = amber::u32(t);
      carry = t >> 32;
    }
  }
  // Times 10^n.
  constexpr void scale_by_ten(int n) {
    for (; n >= 9; n -= 9) multiply(1000000000u);
    for (; n > 0; --n) multiply(10);
  }
  constexpr int bit_length() const {
    for (int i = Words - 1; i >= 0; --i)
      if (w[i]) return i * 32 + 32 - __builtin_clz(w[i]);
    return 0;
  }
  constexpr bool bit(int i) const { return (w[i >> 5] >> (i & 31)) & 1; }
  constexpr bool below(const exact_integer& o) const {
    for (int i = Words - 1; i >= 0; --i)
      if (w[i] != o.w[i]) return w[i] < o.w[i];
    return false;
  }
  // Needs o not above this value, or the result wraps.
  constexpr void subtract(const exact_integer& o) {
    amber::u64 borrow = 0;
    for (int i = 0; i < Words; ++i) {
      amber::u64 t = amber::u64(w[i]) - o.w[i] - borrow;
      w[i] = amber::u32(t);
      borrow = (t >> 32) & 1;
    }
  }
  constexpr void twice() {
    // Top word first, since each takes the old top bit of the word below.
    for (int i = Words - 1; i > 0; --i) w[i] = (w[i] << 1) | (w[i - 1] >> 31);
    w[0] <<= 1;
  }
};

}  // namespace fp
