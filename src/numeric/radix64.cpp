// l64a and a64l: a 32-bit value as up to six characters of the alphabet
// "./0-9A-Za-z", least significant first.
#include <stdlib.h>

#include "support/export.h"
#include "support/types.h"

namespace {

using amber::u32;

constexpr char digit_char(unsigned v) {
  return v < 2 ? char('.' + v) : v < 12 ? char('0' + v - 2)
       : v < 38 ? char('A' + v - 12) : char('a' + v - 38);
}

// Overwritten by every call, as the interface says.
char text[7];

}  // namespace

extern "C" char* _l64a(long l) {
  char* p = text;
  for (u32 v = u32(l); v != 0; v = u32(amber::i32(v) >> 6) & 0x3fffffffu) *p++ = digit_char(v & 63);
  *p = '\0';
  return text;
}
AMBER_WEAK_ALIAS(_l64a, l64a);

extern "C" long _a64l(const char* s) {
  u32 value = 0;
  for (unsigned i = 0; s[i] != '\0'; ++i) {
    int c = static_cast<unsigned char>(s[i]);
    if (c > 'Z') c -= 6;
    if (c > '9') c -= 7;
    c -= '.';
    value |= u32(c) << (6 * i % 32);
  }
  return long(value);
}
AMBER_WEAK_ALIAS(_a64l, a64l);
