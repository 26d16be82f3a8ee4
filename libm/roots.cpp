// sqrt, rounded once to double; hypot in extended precision, where the
// squares cannot overflow.
#include "status.h"
#include "x87.h"

using namespace m;

extern "C" double sqrt(double x) {
  if (x < 0) return domain_error(nan());
  return x87::sqrt_double(x);
}

extern "C" double hypot(double x, double y) {
  if (is_inf(x) || is_inf(y)) return __builtin_inf();
  if (is_nan(x) || is_nan(y)) return x + y;
  long double a = x, b = y;
  double d = x87::narrow(x87::sqrt(a * a + b * b));
  return is_inf(d) ? range_error(d) : d;
}
