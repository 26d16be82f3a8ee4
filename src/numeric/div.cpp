// div and ldiv: the quotient truncated toward zero, the remainder with the
// sign of the numerator. The compiler's division already truncates, so the
// three sign cases collapse into one; the denominator must be nonzero and
// the quotient representable, as for the division operator.
#include <stdlib.h>

static_assert(sizeof(div_t) == 8 && sizeof(ldiv_t) == 8);

extern "C" div_t div(int numer, int denom) {
  if (denom == 1) return {numer, 0};
  return {numer / denom, numer % denom};
}

extern "C" ldiv_t ldiv(long numer, long denom) {
  if (denom == 1) return {numer, 0};
  return {numer / denom, numer % denom};
}
