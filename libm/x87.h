// The x87 operations the functions are built from, on long double (64-bit
// significand). The transcendental instructions are used only inside the
// ranges where they are accurate to an extended-precision ulp: fyl2xp1
// for |x| < 1 - sqrt(2)/2.
#pragma once

#include "support/types.h"

namespace m::x87 {

using ld = long double;

// atan(y / x) in the quadrant of (x, y).
inline ld atan2(ld y, ld x) {
  ld r;
  asm("fpatan" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}
// y * log2(x)
inline ld yl2x(ld y, ld x) {
  ld r;
  asm("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}
// y * log2(1 + x)
inline ld yl2xp1(ld y, ld x) {
  ld r;
  asm("fyl2xp1" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}
// x rounded to the nearest integer, for |x| < 2^62: adding and taking off
// 1.5 * 2^63 leaves no fraction bits (faster than frndint).
inline ld round(ld x) {
  constexpr ld magic = 0x1.8p63L;
  ld t = x + magic;
  return t - magic;
}
// An integral long double as an int, without changing the rounding mode.
inline int to_int(ld n) {
  int i;
  asm("fistl %0" : "=m"(i) : "t"(n));
  return i;
}
inline ld sqrt(ld x) { asm("fsqrt" : "+t"(x)); return x; }

// The remainder x - n*y (n the truncated quotient) of doubles, exact and
// a double itself: fprem repeated until the status word says the
// reduction is complete, the result left in st(0) with no rounding store.
inline double remainder_trunc(double x, double y) {
  double r;
  amber::u16 status;
  asm("1:\n\tfprem\n\tfnstsw %w1\n\ttestw $0x400, %w1\n\tjnz 1b"
      : "=t"(r), "=&a"(status)
      : "0"(x), "u"(y));
  return r;
}

// The square root of a double rounded once, to double: the precision
// control is set to 53 bits for the fsqrt.
inline double sqrt_double(double x) {
  amber::u16 saved, narrow;
  asm volatile("fnstcw %0" : "=m"(saved));
  narrow = static_cast<amber::u16>((saved & ~0x300) | 0x200);
  ld v = x;
  asm volatile("fldcw %1\n\tfsqrt\n\tfldcw %2" : "+t"(v) : "m"(narrow), "m"(saved));
  return static_cast<double>(v);
}

// A long double rounded to double: the conversion goes through memory, so
// the value returned in st(0) carries no excess precision.
inline double narrow(ld v) { return static_cast<double>(v); }

}  // namespace m::x87
