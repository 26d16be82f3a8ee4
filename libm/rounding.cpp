// fabs, floor, ceil and fmod: exact, on the bits or by the exact partial
// remainder.
#include "status.h"
#include "x87.h"

using namespace m;

namespace {

using amber::u64;

constexpr u64 sign_bit = u64{1} << 63;

// x rounded toward zero: the fraction bits below the binary point cleared.
double truncated(double x, bool& had_fraction) {
  int e = exponent_field(x) - 1023;
  u64 b = bits(x);
  had_fraction = false;
  if (e >= 52) return x;  // an integer already, or inf or NaN
  if (e < 0) {
    had_fraction = (b << 1) != 0;
    return from_bits(b & sign_bit);
  }
  u64 mask = (u64{1} << (52 - e)) - 1;
  had_fraction = (b & mask) != 0;
  return from_bits(b & ~mask);
}

}  // namespace

// On the x87 stack: a double rebuilt from integer stores would wait for
// them to reach memory before it could be loaded.
extern "C" double fabs(double x) { return __builtin_fabs(x); }

extern "C" double floor(double x) {
  bool fraction;
  double t = truncated(x, fraction);
  return fraction && x < 0 ? t - 1 : t;
}

extern "C" double ceil(double x) {
  bool fraction;
  double t = truncated(x, fraction);
  return fraction && x > 0 ? t + 1 : t;
}

// x - n*y with n = trunc(x/y), the sign of x; EDOM for y = 0. Finite
// arguments with y != 0 are told apart on the integer bits alone, and the
// exact remainder, a double already, is returned as it stands.
extern "C" double fmod(double x, double y) {
  // The high words straight from the arguments' memory.
  amber::u32 hx, hy, ly;
  __builtin_memcpy(&hx, reinterpret_cast<const char*>(&x) + 4, 4);
  __builtin_memcpy(&hy, reinterpret_cast<const char*>(&y) + 4, 4);
  __builtin_memcpy(&ly, &y, 4);
  constexpr amber::u32 magnitude = 0x7fffffff, exponent_all = 0x7ff00000;
  hx &= magnitude;
  hy &= magnitude;
  if (__builtin_expect(hx < exponent_all && hy < exponent_all && (hy | ly) != 0, true))
    return x87::remainder_trunc(x, y);
  if (is_nan(x) || is_nan(y)) return x + y;
  if (y == 0 || is_inf(x)) return domain_error(nan());
  return x;  // y is infinite
}
