// logb: the unbiased exponent of x as a double.
#include <errno.h>
#include <math.h>

#include "numeric/float_bits.h"
#include "support/export.h"

extern "C" double _logb(double x) {
  using namespace num;
  u32 high = words_of(x).high;
  if (exponent_all_ones(x)) {
    errno = EDOM;
    if (fraction_zero(x)) return from_bits(u64{0x7ff00000u} << 32);
    double unsigned_nan = from_bits(bits_of(x) & ~(u64{sign_bit} << 32));
    return is_signalling(x) ? unsigned_nan + 1.0 : unsigned_nan;
  }
  if ((bits_of(x) << 1) == 0) {
    errno = EDOM;
    return from_bits(u64{0xfff00000u} << 32);  // -1.0 / 0.0
  }
  int biased = int((high & exp_mask) >> 20);
  if (biased == 0) return -1022.0;
  return double(biased - 1023);
}
AMBER_WEAK_ALIAS(_logb, logb);
