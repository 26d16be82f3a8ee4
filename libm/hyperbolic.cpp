// sinh, cosh and tanh from e^|x| - 1, which keeps them accurate near 0:
//   sinh = (E + E / (E + 1)) / 2,  cosh = 1 + E^2 / (2 (E + 1)),
//   tanh = E / (E + 2) with E = e^(2|x|) - 1.
#include "exp_core.h"
#include "status.h"

using namespace m;

namespace {
// Beyond this e^|x| alone decides, and the extended range still holds it.
constexpr double large = 64;
// tanh is 1 in double beyond this.
constexpr double tanh_one = 23;
}  // namespace

extern "C" double sinh(double x) {
  if (!finite(x) || x == 0) return x;
  double ax = __builtin_fabs(x);
  long double v;
  if (ax > large) {
    if (ax > 1000) return range_error(huge(x < 0));
    v = exp_ext(ax) / 2;
  } else {
    long double e = expm1_ext(ax);
    v = (e + e / (e + 1)) / 2;
  }
  return finish(x < 0 ? -v : v);
}

extern "C" double cosh(double x) {
  if (is_nan(x)) return x;
  double ax = __builtin_fabs(x);
  if (is_inf(x)) return ax;
  if (ax > large) {
    if (ax > 1000) return range_error(huge());
    return finish(exp_ext(ax) / 2);
  }
  long double e = expm1_ext(ax);
  return x87::narrow(1 + e * e / (2 * (e + 1)));
}

extern "C" double tanh(double x) {
  if (is_nan(x) || x == 0) return x;
  double ax = __builtin_fabs(x);
  if (ax > tanh_one) return x < 0 ? -1.0 : 1.0;
  long double e = expm1_ext(2 * static_cast<long double>(ax));
  long double v = e / (e + 2);
  return x87::narrow(x < 0 ? -v : v);
}
