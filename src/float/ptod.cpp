// _ptod: the double nearest (hi * 10^nlo + lo) * 10^exp10, formed in 14-bit
// limbs with at most two table constants; ties round up.
#include <errno.h>

#include "float/digits.h"
#include "float/power_tables.h"
#include "numeric/float_bits.h"

namespace {

using fp::limb_bits;
using fp::limb_mask;
using fp::u32;
using fp::u64;

double with_bits(u64 bits) {
  double d;
  __builtin_memcpy(&d, &bits, sizeof d);
  return d;
}

double overflowed(int neg) {
  errno = ERANGE;
  const double huge = num::overflow_value();
  return neg ? -huge : huge;
}

// Limb j of N << shift seen as a 70-bit number with limb 0 on top.
u32 limb_of(u64 n, int j, int shift) {
  const int lowest = 56 - limb_bits * j - shift;  // N's bit in the limb's bit 0
  if (lowest <= -limb_bits) return 0;
  if (lowest < 0) return u32(n << -lowest) & limb_mask;
  return u32(n >> lowest) & limb_mask;
}

}  // namespace

extern "C" double _ptod(int hi, int lo, int nlo, int exp10, int neg) {
  if (hi == 0) return 0.0;
  if (exp10 > 310) return overflowed(neg);
  if (exp10 < -350) {
    errno = ERANGE;
    return 0.0;
  }
  if (nlo < 0) nlo = 0;
  if (nlo > 9) nlo = 9;
  // N exactly, normalised so that limb 0 has its bit 13 set.
  static constexpr u32 tens[10] = {1, 10, 100, 1000, 10000, 100000, 1000000,
                                   10000000, 100000000, 1000000000};
  const u64 n = u64(u32(hi)) * tens[nlo] + u32(lo);
  const int shift = 69 - (63 - __builtin_clzll(n));
  int e = 70 - shift;
  const u32 l0 = limb_of(n, 0, shift), l1 = limb_of(n, 1, shift), l2 = limb_of(n, 2, shift),
            l3 = limb_of(n, 3, shift), l4 = limb_of(n, 4, shift);

  u32 n0, n1, n2, n3;
  if (const fp::power* p = fp::big_factor(exp10)) {
    const u32 b0 = u32(p->l[0]), b1 = u32(p->l[1]), b2 = u32(p->l[2]), b3 = u32(p->l[3]),
              b4 = u32(p->l[4]);
    n3 = b0 * l3 + b1 * l2 + b2 * l1 + b3 * l0 +
         ((b0 * l4 + b1 * l3 + b2 * l2 + b3 * l1 + b4 * l0) >> limb_bits);
    n2 = b0 * l2 + b1 * l1 + b2 * l0 + (n3 >> limb_bits);
    n1 = b0 * l1 + b1 * l0 + (n2 >> limb_bits);
    n0 = b0 * l0 + (n1 >> limb_bits);
    e += p->e;
  } else {
    n0 = (l0 << limb_bits) + l1;
    n1 = l2;
    n2 = l3;
    n3 = l4;
  }
  if (const fp::power* p = fp::little_factor(exp10)) {
    const u32 c0 = u32(p->l[0]), c1 = u32(p->l[1]), c2 = u32(p->l[2]), c3 = u32(p->l[3]),
              c4 = u32(p->l[4]);
    const u32 t0 = n0 >> limb_bits, t1 = n0 & limb_mask, t2 = n1 & limb_mask,
              t3 = n2 & limb_mask, t4 = n3 & limb_mask;
    const u32 carry = (c0 * t3 + c1 * t2 + c2 * t1 + c3 * t0 +
                       ((c0 * t4 + c1 * t3 + c2 * t2 + c3 * t1 + c4 * t0) >> limb_bits)) >>
                      limb_bits;
    n2 = c0 * t2 + c1 * t1 + c2 * t0 + carry;
    n1 = c0 * t1 + c1 * t0 + (n2 >> limb_bits);
    n0 = c0 * t0 + (n1 >> limb_bits);
    e += p->e;
  }
  n1 &= limb_mask;
  n2 &= limb_mask;
  // W holds the value in 58 bits with its top bit set.
  const int k = 29 - (31 - __builtin_clz(n0));
  const u64 w = (u64{n0} << (28 + k)) + (u64{n1} << (14 + k)) + (u64{n2} << k);
  int field = e - k + 1024;
  const u64 sign = neg ? u64{1} << 63 : 0;
  if (field < 1) {
    // A subnormal: the fraction is W / 2^(6 - field), rounded half up once,
    // from W itself; a fraction that rounds up to 2^52 is the smallest
    // normal double.
    const int drop = 6 - field;
    const u64 fraction = drop > 58 ? 0 : ((w >> (drop - 1)) + 1) >> 1;
    if (fraction == 0) {
      errno = ERANGE;
      return 0.0;
    }
    return with_bits(sign | fraction);
  }
  u64 significand = (w + 16) >> 5;
  if (significand >> 53) {  // rounded up to 2^53
    significand >>= 1;
    ++field;
  }
  if (field > 2046) return overflowed(neg);
  return with_bits(sign | (u64(field) << 52) | (significand & 0x000fffffffffffffull));
}
