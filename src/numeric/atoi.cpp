// atoi and atol: the leading decimal number, accumulated negatively and
// wrapping modulo 2^32; errno is never touched.
#include <stdlib.h>

#include "numeric/char_class.h"

namespace {

long leading_decimal(const char* s) {
  auto p = reinterpret_cast<const unsigned char*>(s);
  bool negative = false;
  if (!num::is(*p, num::digit)) {
    while (num::is(*p, num::space)) ++p;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (!num::is(*p, num::digit)) return 0;
  }
  amber::u32 value = 0u - (*p++ - unsigned{'0'});
  while (num::is(*p, num::digit)) value = value * 10u - (*p++ - unsigned{'0'});
  return long(negative ? value : 0u - value);
}

}  // namespace

extern "C" int atoi(const char* s) { return int(leading_decimal(s)); }
extern "C" long atol(const char* s) { return leading_decimal(s); }
