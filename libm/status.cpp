/*
 * Rounds an extended result to double, recording overflow and results below DBL_MIN in errno.
 */
#include "status.h"

#include <float.h>

namespace m {

double finish(long double v) {
  long double a = v < 0 ? -v : v;
  double d = static_cast<double>(v);
  if (a > DBL_MAX && is_inf(d)) return range_error(d);
  if (a < DBL_MIN) errno = erange;
  return d;
}

}  // namespace m
