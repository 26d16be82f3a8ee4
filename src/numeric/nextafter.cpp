// nextafter: the neighbour of x in the direction of y. Results that reach
// the infinities or the subnormal range report ERANGE and come back as an
// infinity or a zero of their sign; no subnormal is ever returned.
#include <errno.h>
#include <math.h>

#include "numeric/float_bits.h"
#include "support/export.h"

extern "C" double _nextafter(double x, double y) {
  using namespace num;
  if (exponent_all_ones(x)) {
    errno = EDOM;
    return is_signalling(x) ? x + 1.0 : x;
  }
  if (is_nan(y)) {
    errno = EDOM;
    return is_signalling(y) ? y + 1.0 : y;
  }
  if (x == y) return x;
  u64 bits = bits_of(x);
  const u64 sign = u64{sign_bit} << 32;
  bool negative = bits & sign;
  bool up = (y > x && !negative) || (y < x && negative);
  if (up) {
    ++bits;
  } else if ((bits & ~sign) != 0) {
    --bits;  // the borrow stops above the sign bit
  }
  u32 exponent = u32(bits >> 32) & exp_mask;
  if (exponent == exp_mask) {
    errno = ERANGE;
    return from_bits((bits & sign) | (u64{exp_mask} << 32));
  }
  if (exponent == 0) {
    errno = ERANGE;
    return from_bits(bits & sign);
  }
  return from_bits(bits);
}
AMBER_WEAK_ALIAS(_nextafter, nextafter);
