// ldexp: value * 2^exp, with ERANGE and the overflow value past the largest
// double and +0 below the smallest subnormal.
#include <errno.h>
#include <math.h>

#include "numeric/float_bits.h"

namespace {

// Scales in the processor's extended format, so the only rounding is the
// one to double when the result is stored.
double scale(double value, int exp) {
  long double x = value;
  long double n = exp;
  asm("fscale" : "+t"(x) : "u"(n));
  volatile double rounded = double(x);
  return rounded;
}

}  // namespace

extern "C" double ldexp(double value, int exp) {
  if (exp == 0 || value == 0 || num::exponent_all_ones(value)) return value;
  int e;
  frexp(value, &e);
  long long total = (long long)exp + e;
  if (exp > 0) {
    if (exp > 2147482623 || total > 1024) {
      errno = ERANGE;
      double huge = num::overflow_value();
      return value < 0 ? -huge : huge;
    }
  } else if (exp < -2147482623 || total < -1073) {
    errno = ERANGE;
    return 0.0;
  }
  return scale(value, exp);
}
