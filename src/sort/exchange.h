// Moving the elements of the array being sorted. Which bytes go where is
// fixed by the sort; how they travel is not, so they move in 32-bit words
// with a byte tail, and an element width known at compile time (W != 0)
// lets the loops unroll. Nothing is allocated: a rotation carries at most
// one chunk of an element on the stack.
#pragma once

#include "support/types.h"

namespace sort {

using amber::u32;
using amber::usize;

// A word that may sit at any address and alias any object; x86 loads and
// stores it at any alignment.
using loose_word = u32 __attribute__((__may_alias__, __aligned__(1)));

inline void copy(char* to, const char* from, usize n) {
  for (; n >= 4; n -= 4, to += 4, from += 4)
    *reinterpret_cast<loose_word*>(to) = *reinterpret_cast<const loose_word*>(from);
  for (; n; --n) *to++ = *from++;
}

template <usize W> struct Exchange {
  usize runtime_width;

  usize width() const {
    if constexpr (W != 0) return W;
    else return runtime_width;
  }

  void swap(char* a, char* b) const {
    usize n = width();
    for (; n >= 16; n -= 16, a += 16, b += 16) {
      auto* x = reinterpret_cast<loose_word*>(a);
      auto* y = reinterpret_cast<loose_word*>(b);
      u32 x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
      x[0] = y[0];
      x[1] = y[1];
      x[2] = y[2];
      x[3] = y[3];
      y[0] = x0;
      y[1] = x1;
      y[2] = x2;
      y[3] = x3;
    }
    for (; n >= 4; n -= 4, a += 4, b += 4) {
      u32 t = *reinterpret_cast<loose_word*>(a);
      *reinterpret_cast<loose_word*>(a) = *reinterpret_cast<loose_word*>(b);
      *reinterpret_cast<loose_word*>(b) = t;
    }
    for (; n; --n, ++a, ++b) {
      char t = *a;
      *a = *b;
      *b = t;
    }
  }

  // Moves the element at r down to ins (ins < r) and the elements from ins
  // up to the one before r one place higher, a chunk of each at a time.
  void rotate(char* ins, char* r) const {
    constexpr usize chunk = 64;
    const usize n = width();
    for (usize off = 0; off < n; off += chunk) {
      usize c = n - off < chunk ? n - off : chunk;
      alignas(4) char saved[chunk];
      copy(saved, r + off, c);
      for (char* p = r; p != ins; p -= n) copy(p + off, p - n + off, c);
      copy(ins + off, saved, c);
    }
  }
};

}  // namespace sort
