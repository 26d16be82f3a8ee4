// The last decimal digit of a 32-bit value with bit 31 set, taken as
// unsigned, without an unsigned division: h = value / 2, and
// value mod 10 = (value AND 1) + 2 * (h mod 5). The value becomes value / 10.
#include "print/convert_integer.h"

extern "C" int _lowdigit(long* value) {
  amber::u32 v = amber::u32(*value);
  amber::u32 h = v >> 1;
  int digit = '0' + int(v & 1) + 2 * int(h % 5);
  *value = long(h / 5);
  return digit;
}
