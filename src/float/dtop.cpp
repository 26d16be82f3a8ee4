// _dtop: the integer part of |value| * 10^a by fixed-point multiplication of
// the significand in 14-bit limbs with at most two table constants, and the
// next b decimal digits of the fraction.
#include <math.h>

#include "float/digits.h"
#include "float/power_tables.h"

namespace {

using fp::limb_bits;
using fp::limb_mask;
using fp::u32;
using fp::u64;

}  // namespace

long fp::decimal_parts(double* value, int a, int b, long* low, int* sign, bool* inexact) {
  u64 bits;
  __builtin_memcpy(&bits, value, sizeof bits);
  *sign = int(bits >> 63);
  int t = int((bits >> 52) & 0x7ff) - 1022;
  if (t == -1022) {  // subnormal: the normalised fraction
    int e;
    double f = frexp(*value, &e);
    *value = f;
    __builtin_memcpy(&bits, value, sizeof bits);
    t = e;
  }
  const u64 significand = (bits & 0x000fffffffffffffull) | (u64{1} << 52);
  const u32 m0 = u32(significand >> 39);
  const u32 m1 = u32(significand >> 25) & limb_mask;
  const u32 m2 = u32(significand >> 11) & limb_mask;
  const u32 m3 = (u32(significand) & 0x7ff) << 3;

  u32 n0, n1, n2, n3;
  if (const fp::power* p = fp::big_factor(a)) {
    const u32 b0 = u32(p->l[0]), b1 = u32(p->l[1]), b2 = u32(p->l[2]), b3 = u32(p->l[3]),
              b4 = u32(p->l[4]);
    n3 = b0 * m3 + b1 * m2 + b2 * m1 + b3 * m0 + ((b1 * m3 + b2 * m2 + b3 * m1 + b4 * m0) >> limb_bits);
    n2 = b0 * m2 + b1 * m1 + b2 * m0 + (n3 >> limb_bits);
    n1 = b0 * m1 + b1 * m0 + (n2 >> limb_bits);
    n0 = b0 * m0 + (n1 >> limb_bits);
    t += p->e;
  } else {
    n0 = (m0 << limb_bits) + m1;
    n1 = m2;
    n2 = m3;
    n3 = 0;
  }
  if (const fp::power* p = fp::little_factor(a)) {
    const u32 c0 = u32(p->l[0]), c1 = u32(p->l[1]), c2 = u32(p->l[2]), c3 = u32(p->l[3]),
              c4 = u32(p->l[4]);
    const u32 t0 = n0 >> limb_bits, t1 = n0 & limb_mask, t2 = n1 & limb_mask,
              t3 = n2 & limb_mask, t4 = n3 & limb_mask;
    n3 = c0 * t3 + c1 * t2 + c2 * t1 + c3 * t0 +
         ((c0 * t4 + c1 * t3 + c2 * t2 + c3 * t1 + c4 * t0) >> limb_bits);
    n2 = c0 * t2 + c1 * t1 + c2 * t0 + (n3 >> limb_bits);
    n1 = c0 * t1 + c1 * t0 + (n2 >> limb_bits);
    n0 = c0 * t0 + (n1 >> limb_bits);
    t += p->e;
  }
  n1 &= limb_mask;
  n2 &= limb_mask;
  n3 &= limb_mask;

  // The integer part, whether any fraction bit is set, the fraction scaled
  // by 2^42 (truncated), and whether that truncation dropped a set bit.
  long hi;
  bool fraction;
  u64 f;
  bool dropped = false;
  if (t <= 28) {
    // The fraction is (high * 2^42 + low) / 2^(s + 42).
    const int s = 28 - t;
    const u64 high = s >= 32 ? n0 : (n0 & ((u32{1} << s) - 1));
    const u64 low_limbs = (u64{n1} << 28) | (u64{n2} << 14) | n3;
    hi = s >= 32 ? 0 : long(n0 >> s);
    fraction = (high | low_limbs) != 0;
    if (s >= 42) {
      f = s - 42 >= 64 ? 0 : high >> (s - 42);
      dropped = low_limbs != 0 || (s - 42 >= 64 ? high : high & ((u64{1} << (s - 42)) - 1)) != 0;
    } else {
      f = (high << (42 - s)) + (low_limbs >> s);
      dropped = (low_limbs & ((u64{1} << s) - 1)) != 0;
    }
  } else {
    // The point falls inside n1; a larger t has no room in a long.
    const int s = t - 28 > 13 ? 13 : t - 28;
    const u32 n1_fraction = n1 & ((u32{1} << (14 - s)) - 1);
    hi = long((n0 << s) + ((n1 << s) >> limb_bits));
    f = ((u64{n1_fraction} << 28) | (u64{n2} << 14) | n3) << s;
    fraction = f != 0;
  }
  if (b <= 0) {
    // A final 5 with more behind it becomes 6, so the caller can tell an
    // exact tie from a value above it.
    if (hi % 10 == 5 && fraction) hi += 1;
    *inexact = fraction;
    return hi;
  }
  if (b > 16) b = 16;
  // The fraction times 10^b is an integer exactly when its bits below
  // 2^-b are clear (5^b being odd).
  *inexact = dropped || (f & ((u64{1} << (42 - b)) - 1)) != 0;
  const u32 f0 = u32(f >> 28) & limb_mask, f1 = u32(f >> 14) & limb_mask, f2 = u32(f) & limb_mask;
  const fp::power& c = _litpow.p[16 - b];
  const u32 c0 = u32(c.l[0]), c1 = u32(c.l[1]);
  const u32 k1 = c0 * f1 + c1 * f0 + ((c0 * f2 + c1 * f1) >> limb_bits);
  const u32 k0 = c0 * f0 + (k1 >> limb_bits);
  if (c.e <= 28) {
    *low = long(k0 >> (28 - c.e));
  } else {
    const int s = c.e - 28;
    *low = long((k0 << s) + (((k1 & limb_mask) << s) >> limb_bits));
  }
  return hi;
}

extern "C" long _dtop(double* value, int a, int b, long* low, int* sign) {
  bool inexact;
  return fp::decimal_parts(value, a, b, low, sign, &inexact);
}
