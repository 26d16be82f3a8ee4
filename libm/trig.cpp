// sin, cos and tan: the argument reduced to [-pi/4, pi/4] and the series
// summed there, in extended precision.
#include "reduce.h"
#include "series.h"
#include "status.h"
#include "x87.h"

using namespace m;

namespace {

constexpr double quarter_pi = 0.785398163397448309615660845819875721;
// Below this sin x and tan x round to x itself (x^2/3 is under a quarter of
// an ulp), and x keeps the sign of a zero.
constexpr double tiny = 0x1p-27;

}  // namespace

extern "C" double sin(double x) {
  if (!finite(x)) return is_nan(x) ? x : domain_error(nan());
  double ax = __builtin_fabs(x);
  if (ax < tiny) return x;
  if (ax <= quarter_pi) return x87::narrow(series::sin(x));
  Reduced a = reduce_half_pi(x);
  long double v = a.quadrant & 1 ? series::cos(a.r) : series::sin(a.r);
  return x87::narrow(a.quadrant & 2 ? -v : v);
}

extern "C" double cos(double x) {
  if (!finite(x)) return is_nan(x) ? x : domain_error(nan());
  if (__builtin_fabs(x) <= quarter_pi) return x87::narrow(series::cos(x));
  Reduced a = reduce_half_pi(x);
  long double v = a.quadrant & 1 ? series::sin(a.r) : series::cos(a.r);
  return x87::narrow((a.quadrant + 1) & 2 ? -v : v);
}

extern "C" double tan(double x) {
  if (!finite(x)) return is_nan(x) ? x : domain_error(nan());
  double ax = __builtin_fabs(x);
  if (ax < tiny) return x;
  Reduced a = ax <= quarter_pi ? Reduced{x, 0} : reduce_half_pi(x);
  long double s = series::sin(a.r), c = series::cos(a.r);
  return x87::narrow(a.quadrant & 1 ? -c / s : s / c);
}
