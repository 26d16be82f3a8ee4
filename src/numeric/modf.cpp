// modf: the integral and fractional parts, both with the sign of the value.
#include <math.h>

#include "numeric/float_bits.h"
#include "support/export.h"

namespace {

// Rounds through a double store: the x87 registers would otherwise keep
// the sum in extended precision and the rounding to an integer would not
// happen.
double rounded_to_integer(double magnitude) {
  const double two52 = 4503599627370496.0;
  volatile double sum = magnitude + two52;
  volatile double i = sum - two52;
  return i;
}

}  // namespace

extern "C" double _modf(double value, double* iptr) {
  if (num::is_nan(value)) {
    *iptr = value;
    return value;
  }
  double magnitude = value < 0 ? -value : value;
  if (magnitude >= 4503599627370496.0) {  // 2^52 and above, infinities too
    *iptr = value;
    return num::exponent_all_ones(value) ? 0.0 : value - value;
  }
  double i = rounded_to_integer(magnitude);
  while (i > magnitude) i -= 1;
  double integral = value < 0 ? -i : i;
  *iptr = integral;
  volatile double fraction = value - integral;
  return fraction;
}
AMBER_WEAK_ALIAS(_modf, modf);
