// scalb: x * 2^n for a double n.
#include <errno.h>
#include <math.h>

#include "numeric/float_bits.h"
#include "support/export.h"

extern "C" double _scalb(double x, double n) {
  using namespace num;
  if (is_signalling(x)) {
    errno = EDOM;
    return x + 1.0;
  }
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
