// sin, cos and tan: the argument reduced to [-pi/4, pi/4] and the x87
// instruction applied there, in extended precision.
#include "reduce.h"
#include "status.h"
#include "x87.h"

using namespace m;

namespace {

constexpr double quarter_pi = 0.785398163397448309615660845819875721;

}  // namespace

extern "C" double sin(double x) {
  if (!finite(x)) return is_nan(x) ? x : domain_error(nan());
  if (__builtin_fabs(x) <= quarter_pi) return x87::narrow(x87::sin(x));
  Reduced a = reduce_half_pi(x);
  long double v = a.quadrant & 1 ? x87::cos(a.r) : x87::sin(a.r);
  return x87::narrow(a.quadrant & 2 ? -v : v);
}

extern "C" double cos(double x) {
  if (!finite(x)) return is_nan(x) ? x : domain_error(nan());
  if (__builtin_fabs(x) <= quarter_pi) return x87::narrow(x87::cos(x));
  Reduced a = reduce_half_pi(x);
  long double v = a.quadrant & 1 ? x87::sin(a.r) : x87::cos(a.r);
  return x87::narrow((a.quadrant + 1) & 2 ? -v : v);
}

extern "C" double tan(double x) {
  if (!finite(x)) return is_nan(x) ? x : domain_error(nan());
  if (__builtin_fabs(x) <= quarter_pi) return x87::narrow(x87::tan(x));
  Reduced a = reduce_half_pi(x);
  long double t = x87::tan(a.r);
  return x87::narrow(a.quadrant & 1 ? -1 / t : t);
}
