// pow: 2^(y log2 x) in extended precision.
//
// |x| = 2^e m with m in [1, 2); log2(m) comes from a table and a short
// series (log2_table.h) in a little more than extended precision, y*e is
// exact in extended, and y*log2(m) is formed as an exact product and a
// small rounded one, so the exponent n + f (n an integer, f small) carries
// the full precision of log2(m) however large the result; 2^(n + f) comes
// from a table of 2^(j/64) (exp2_table.h).
#include "exp2_table.h"
#include "log2_table.h"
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

// log2 of the significand m in [1, 2) selected by `index`, as
// whole + s + rest with s of 11 bits, so that y * s is exact: s + rest
// carries about 2^-72 of its own magnitude, and when whole is 0 and m is
// near 1 or 2, of log2(1 + r) itself.
struct Log2 {
  int whole;
  long double s, rest;
};

Log2 log2_significand(long double m, unsigned index) {
  const log2t::Entry& t = log2t::table.e[index];
  const auto& c = log2t::series;
  long double r = m * t.inv - 1;     // exact
  long double main = r * log2t::a1;  // exact
  // sum + e1 = t.hi + main exactly, as |t.hi| >= |main| or t.hi = 0.
  long double sum = t.hi + main;
  long double e1 = main - (sum - t.hi);
  // The series summed by Estrin's scheme: the time is bound by the chain
  // of dependent operations.
  const double* d = c.rest;
  long double r2 = r * r, r4 = r2 * r2;
  long double tail = ((d[0] + r * d[1]) + r2 * (d[2] + r * d[3])) + r4 * ((d[4] + r * d[5]) + r2 * d[6]);
  long double rest = (e1 + t.lo) + (r * log2t::a2 + r2 * (c.first + r * tail));
  // The leading 11 bits of sum (Veltkamp's split, sum * (2^53 + 1) rounded
  // once from a double constant), the rest moved down.
  long double scaled = sum * 0x1p53 + sum;
  long double s = scaled - (scaled - sum);
  return {t.whole, s, (sum - s) + rest};
}

// 2^(y log2 ax) for the bits b of a finite ax > 0 and finite y, as a
// long double: exact enough for rounding to double, infinity or 0 far
// beyond its range.
long double power(u64 b, double y) {
  int e = static_cast<int>(b >> 52);
  if (e == 0) {  // subnormal: normalise
    int shift = __builtin_clzll(b) - 11;
    b <<= shift;
    e = 1 - shift;
  }
  long double mant = from_bits((b & 0x000fffffffffffffull) | 0x3ff0000000000000ull);
  Log2 l = log2_significand(mant, static_cast<unsigned>(b >> (52 - log2t::index_bits)) &
                                      (log2t::size - 1));
  // y (e - 1023 + whole) and y s are exact; y rest, below 2^-10 of
  // y s, is rounded.
  long double a = static_cast<long double>(y) * (e - 1023 + l.whole);
  long double p = y * l.s;
  // Far past the double range the exponent alone decides (and the parts
  // below could leave the range of x87::round).
  constexpr long double beyond = 2200;
  long double estimate = a + p;
  if (estimate > beyond) return __builtin_infl();
  if (estimate < -beyond) return 0;
  // The integer parts of a and p are taken off separately, so the fraction
  // keeps its bits below those of the exponent's integer part.
  long double na = x87::round(a), np = x87::round(p);
  long double f = ((a - na) + (p - np)) + y * l.rest;
  return exp2t::exp2(na + np, f);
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
  // The bits of |x| are taken from x's, not from a stored fabs(x).
  long double v = power(bits(x) & ~(u64{1} << 63), y);
  return finish(odd_sign ? -v : v);
}
