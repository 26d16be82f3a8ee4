// __ldmin (the smallest normal long double, then the smallest subnormal)
// and __ldmax (the largest finite one), as x87 extended words.
#include "float/digits.h"

extern "C" {
extern const fp::extended __ldmin[2] = {{0, 0x80000000u, 0x0001, 0}, {1, 0, 0x0000, 0}};
extern const fp::extended __ldmax = {0xffffffffu, 0xffffffffu, 0x7ffe, 0};
}
