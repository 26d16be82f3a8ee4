// frexp: value = f * 2^e with 0.5 <= |f| < 1; subnormals are normalised
// first, as the processor's split does.
#include <math.h>

#include "numeric/float_bits.h"

extern "C" double frexp(double value, int* exp) {
  using namespace num;
  *exp = 0;
  if (value == 0 || exponent_all_ones(value)) return value;
  u64 bits = bits_of(value);
  int biased = int((bits >> 52) & 0x7ff);
  if (biased == 0) {
    // Subnormal: shift the fraction up until its top bit is the integer bit.
    u64 fraction = bits & 0x000fffffffffffffull;
    int shift = __builtin_clzll(fraction) - 11;
    fraction <<= shift;
    bits = (bits & 0x8000000000000000ull) | (fraction & 0x000fffffffffffffull);
    biased = 1 - shift;
  }
  *exp = biased - 1022;
  return from_bits((bits & 0x800fffffffffffffull) | (u64{1022} << 52));
}
