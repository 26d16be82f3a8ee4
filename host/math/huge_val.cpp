// The overflow value of floating conversions: positive infinity.
#include <math.h>

#include "support/types.h"

extern "C" const double __huge_val = __builtin_inf();

static_assert(amber::bit_cast<amber::u64>(__builtin_inf()) ==
              0x7ff0000000000000ull);
