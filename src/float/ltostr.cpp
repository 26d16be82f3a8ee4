// _ltostr: the decimal digits of a non-negative long written backward, so
// the last one lies just before `end`.
#include "float/digits.h"

extern "C" char* _ltostr(long value, char* end) {
  unsigned long v = (unsigned long)value;
  do {
    *--end = char('0' + v % 10);
    v /= 10;
  } while (v != 0);
  return end;
}
