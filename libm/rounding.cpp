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

extern "C" double fabs(double x) { return from_bits(bits(x) & ~sign_bit); }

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

// x - n*y with n = trunc(x/y), the sign of x; EDOM for y = 0.
extern "C" double fmod(double x, double y) {
  if (is_nan(x) || is_nan(y)) return x + y;
  if (y == 0 || is_inf(x)) return domain_error(nan());
  if (is_inf(y)) return x;
  return static_cast<double>(x87::remainder_trunc(x, y));
}
