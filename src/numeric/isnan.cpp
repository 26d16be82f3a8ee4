// The NaN tests on the bit layouts.
// Both read the argument's bits as stored (see double_arg).
#include "numeric/float_bits.h"
#include "support/export.h"

extern "C" int _isnand(num::double_arg x) { return num::is_nan(x.bits()); }
extern "C" __typeof__(_isnand) _isnan __attribute__((alias("_isnand")));
AMBER_WEAK_ALIAS(_isnand, isnand);
AMBER_WEAK_ALIAS(_isnan, isnan);

extern "C" int _isnanl(num::long_double_arg w) {
  return (w.sign_exponent & 0x7fff) == 0x7fff && !(w.high == 0x80000000u && w.low == 0);
}
AMBER_WEAK_ALIAS(_isnanl, isnanl);
