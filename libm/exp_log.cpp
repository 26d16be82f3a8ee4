// exp, log and log10.
#include "exp_core.h"
#include "status.h"

using namespace m;

namespace {

// Beyond these e^x overflows or underflows to 0 in double.
constexpr double exp_over = 709.79, exp_under = -745.2;

// Where fyl2xp1 is accurate: |x - 1| < 1 - sqrt(2)/2.
constexpr double near_one = 0.29;

long double log_with(long double factor, double x) {
  long double t = static_cast<long double>(x) - 1;
  if (t < near_one && t > -near_one) return x87::yl2xp1(factor, t);
  return x87::yl2x(factor, x);
}

// The errors shared by log and log10: NaN and +inf as given, EDOM for a
// negative argument, ERANGE and -HUGE_VAL for zero.
bool log_special(double x, double& out) {
  if (is_nan(x)) return out = x, true;
  if (x < 0) return out = domain_error(nan()), true;
  if (x == 0) return out = range_error(huge(true)), true;
  if (is_inf(x)) return out = x, true;
  return false;
}

}  // namespace

extern "C" double exp(double x) {
  if (is_nan(x)) return x;
  if (is_inf(x)) return x > 0 ? x : 0.0;
  if (x > exp_over) return range_error(huge());
  if (x < exp_under) return range_error(0.0);
  return finish(exp_ext(x));
}

extern "C" double log(double x) {
  double out;
  if (log_special(x, out)) return out;
  return x87::narrow(log_with(k::ln2, x));
}

extern "C" double log10(double x) {
  double out;
  if (log_special(x, out)) return out;
  return x87::narrow(log_with(k::log10_2, x));
}
