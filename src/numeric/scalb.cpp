// scalb: x * 2^n for a double n. The argument's bits are read as stored, so
// a signalling NaN is seen as one (see double_arg).
#include <errno.h>

#include "numeric/float_bits.h"
#include "support/export.h"

extern "C" double ldexp(double value, int exp);

extern "C" double _scalb(num::double_arg arg, double n) {
  using namespace num;
  if (is_signalling(arg.bits())) {
    errno = EDOM;
    return arg.value() + 1.0;
  }
  double x = arg.value();
  if (!(n > -2147483648.0 && n < 2147483647.0)) {
    errno = ERANGE;
    if (n < 0 || is_nan(n)) return 0.0;
    if (x == 0) return from_bits(u64{0x7ff80000u} << 32);
    double huge = overflow_value();
    return x > 0 ? huge : -huge;
  }
  if (x == 0 || n == 0) return x;
  return ldexp(x, int(n));
}
AMBER_WEAK_ALIAS(_scalb, scalb);
