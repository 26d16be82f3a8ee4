/*
 * Both conversions run one shared parser and differ only in rule type.
 */
#include <stdlib.h>

#include "numeric/parse_integer.h"

extern "C" long strtol(const char* s, char** endptr, int base) {
  return long(num::parse_integer<num::signed_rule>(s, endptr, base));
}

extern "C" unsigned long strtoul(const char* s, char** endptr, int base) {
  // "-1" gives 0xffffffff, with no ERANGE.
  return num::parse_integer<num::unsigned_rule>(s, endptr, base);
}
