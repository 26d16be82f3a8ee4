// The overflow value depends on the compilation-mode word: the largest float
// in the traditional mode (0), else the host's overflow value.
#include "frame/lib_version.h"
#include "numeric/float_bits.h"

extern "C" const double __huge_val;

double num::overflow_value() {
  return _lib_version == 0 ? 3.4028234663852886e+38 : __huge_val;
}
