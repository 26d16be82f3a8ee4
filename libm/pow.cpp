// pow: 2^(y log2 x) in extended precision.
//
// |x| = 2^e m with m in [sqrt(1/2), sqrt(2)); y*e is exact in extended, and
// y*log2(m) is formed as a sum of exact partial products, so the exponent
// n + f (n an integer, |f| <= 1/2) carries the full precision of log2(m)
// however large the result.
#include "exp_core.h"
#include "powers.h"
#include "status.h"
#include "x87.h"

using namespace m;

namespace {

using amber::u64;

// Whether y is an integer, and if so whether it is odd.
enum class Parity { not_integer, even, odd };

Parity parity(double y) {
  int e = exponent_field(y) - 1023;
  if (e < 0) return y == 0 ? Parity::even : Parity::not_integer;
  if (e >= 53) return Parity::even;
  u64 frac = bits(y) & ((u64{1} << (52 - e)) - 1) & 0x000fffffffffffffull;
  if (frac) return Parity::not_integer;
  if (e == 0) return Parity::odd;
  return (bits(y) >> (52 - e)) & 1 ? Parity::odd : Parity::even;
}

// Splits v (at most 64 significant bits) into a high part of 32 bits and
// the rest, so products of two such parts are exact.
void split(long double v, long double& hi, long double& lo) {
  constexpr long double factor = 4294967297.0L;  // 2^32 + 1
  long double t = v * factor;
  hi = t - (t - v);
  lo = v - hi;
}

// 2^(y log2 ax) for finite ax > 0 and finite y, as a long double: exact
// enough for rounding to double, infinity or 0 far beyond its range.
long double power(double ax, double y) {
  int e = exponent_field(ax);
  u64 b = bits(ax);
  if (e == 0) {  // subnormal: normalise
    int shift = __builtin_clzll(b) - 11;
    b <<= shift;
    e = 1 - shift;
  }
  // m in [1, 2), then moved to [sqrt(1/2), sqrt(2)).
  long double mant = from_bits((b & 0x000fffffffffffffull) | 0x3ff0000000000000ull);
  int ex = e - 1023;
  if (mant > 1.41421356237309504880L) {
    mant /= 2;  // exact
    ++ex;
  }
  long double t = mant - 1;
  long double l = t < 0.29L && t > -0.29L ? x87::yl2xp1(1.0L, t) : x87::yl2x(1.0L, mant);
  // y * ex is exact. y * l, rounded, is off by 2^-64 of itself: enough
  // while it is small; beyond, it is formed as a sum of exact products.
  long double whole = static_cast<long double>(y) * ex;
  long double p = y * l, n, f;
  constexpr long double small = 64;
  if (p < small && p > -small) {
    n = x87::round(whole + p);
    f = (whole - n) + p;
  } else {
    long double yh, yl, lh, ll;
    split(y, yh, yl);
    split(l, lh, ll);
    long double p1 = yh * lh;
    n = x87::round(whole + p1);
    f = ((whole - n) + p1) + (yh * ll + yl * lh + yl * ll);
  }
  // Far past the double range the exponent alone decides (and f could lie
  // outside the range of the series).
  constexpr long double beyond = 2200;
  if (n > beyond) return __builtin_infl();
  if (n < -beyond) return 0;
  // |f| exceeds 1/2 by the small cross products at most (below 2^-20).
  return exp2_ext(f) * pow2(x87::to_int(n));
}

}  // namespace

extern "C" double pow(double x, double y) {
  if (y == 0) return 1;
  if (x == 1) return 1;
  if (is_nan(x) || is_nan(y)) return x + y;
  // A negative x (or -0) takes its sign from an odd integer y, and has no
  // real power for any other y but an even integer.
  bool odd_sign = false;
  if (bits(x) >> 63) {
    Parity py = parity(y);
    if (x < 0 && py == Parity::not_integer) return domain_error(nan());
    odd_sign = py == Parity::odd;
  }
  double ax = __builtin_fabs(x);
  if (x == 0) {
    if (y < 0) return domain_error(huge(odd_sign));
    return odd_sign ? -0.0 : 0.0;
  }
  if (is_inf(y)) {
    if (ax == 1) return 1;
    return (ax > 1) == (y > 0) ? __builtin_inf() : 0.0;
  }
  if (is_inf(x)) {
    double mag = y > 0 ? __builtin_inf() : 0.0;
    return odd_sign ? -mag : mag;
  }
  long double v = power(ax, y);
  return finish(odd_sign ? -v : v);
}
