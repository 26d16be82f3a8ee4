// The internal interface of the floating conversions: the digit engines
// taken by bit pattern, so the output engine never loads a value through
// the x87 unit, and the exported entry points that other folders call.
#pragma once

#include "support/types.h"

extern "C" {
char* _ltostr(long value, char* end);
long _dtop(double* value, int scale, int nlow, long* low, int* sign);
double _ptod(int hi, int lo, int nlo, int exp10, int neg);
}

namespace fp {

using amber::u16;
using amber::u32;
using amber::u64;

// The x87 extended format as words.
struct extended {
  u32 low;
  u32 high;  // the integer bit is bit 31
  u16 sign_exponent;
  u16 padding;
};
static_assert(sizeof(extended) == 12 && sizeof(long double) == 12);

enum class mode { e, f, g };

// _dtop, also telling whether the value lies above what it returns: a
// fraction is left beyond the integer part (b <= 0) or beyond the b low
// digits.
long decimal_parts(double* value, int a, int b, long* low, int* sign, bool* inexact);

// The double engine behind _abi_ecvt (mode e) and _abi_fcvt (mode f).
char* double_digits(u64 bits, int ndigit, int* decpt, int* sign, mode m);

// The long double engine behind _abi_ecvtl, _abi_fcvtl and _gcvtl.
char* extended_digits(const extended& x, int ndigit, int* decpt, int* sign, char* buf, mode m);

}  // namespace fp
