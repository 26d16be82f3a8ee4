// logb: the unbiased exponent of x as a double, from the argument's bits as
// stored (see double_arg).
#include <errno.h>

#include "numeric/float_bits.h"
#include "support/export.h"

extern "C" double _logb(num::double_arg arg) {
  using namespace num;
  u64 bits = arg.bits();
  if (exponent_all_ones(bits)) {
    errno = EDOM;
    if (fraction_zero(bits)) return from_bits(u64{0x7ff00000u} << 32);
    double unsigned_nan = from_bits(bits & ~(u64{sign_bit} << 32));
    return is_signalling(bits) ? unsigned_nan + 1.0 : unsigned_nan;
  }
  if ((bits << 1) == 0) {
    errno = EDOM;
    return from_bits(u64{0xfff00000u} << 32);  // -1.0 / 0.0
  }
  int biased = int((arg.high & exp_mask) >> 20);
  if (biased == 0) return -1022.0;
  return double(biased - 1023);
}
AMBER_WEAK_ALIAS(_logb, logb);
