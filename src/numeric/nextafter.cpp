// nextafter: the neighbour of x in the direction of y. Results that reach
// the infinities or the subnormal range report ERANGE and come back as an
// infinity or a zero of their sign; no subnormal is ever returned.
// Both arguments' bits are read as stored (see double_arg).
#include <errno.h>

#include "numeric/float_bits.h"
#include "support/export.h"

extern "C" double _nextafter(num::double_arg x_arg, num::double_arg y_arg) {
  using namespace num;
  u64 bits = x_arg.bits();
  if (exponent_all_ones(bits)) {
    errno = EDOM;
    return is_signalling(bits) ? x_arg.value() + 1.0 : x_arg.value();
  }
  if (is_nan(y_arg.bits())) {
    errno = EDOM;
    return is_signalling(y_arg.bits()) ? y_arg.value() + 1.0 : y_arg.value();
  }
  double x = x_arg.value();
  double y = y_arg.value();
  if (x == y) return x;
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
