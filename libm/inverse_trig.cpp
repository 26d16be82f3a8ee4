// asin, acos, atan and atan2 through fpatan, with the square roots they
// need taken in extended precision ((1 - x) is exact near 1).
#include "status.h"
#include "x87.h"

using namespace m;

// A NaN passes through fpatan as itself (quieted, as by any x87 load).
extern "C" double atan(double x) { return x87::narrow(x87::atan2(x, 1.0L)); }

extern "C" double atan2(double y, double x) {
  if (is_nan(x) || is_nan(y)) return x + y;
  return x87::narrow(x87::atan2(y, x));
}

namespace {
// sqrt((1 - x)(1 + x)) for |x| <= 1.
long double cofactor(double x) {
  long double one_minus = 1.0L - x, one_plus = 1.0L + x;
  return x87::sqrt(one_minus * one_plus);
}
}  // namespace

extern "C" double asin(double x) {
  if (is_nan(x)) return x;
  if (__builtin_fabs(x) > 1) return domain_error(nan());
  return x87::narrow(x87::atan2(x, cofactor(x)));
}

extern "C" double acos(double x) {
  if (is_nan(x)) return x;
  if (__builtin_fabs(x) > 1) return domain_error(nan());
  return x87::narrow(x87::atan2(cofactor(x), x));
}
