// Making a template into a name that does not exist yet: the trailing X's
// become the process id in 6-bit digits, and the leftmost of them a letter
// that is advanced until the name is free.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "support/export.h"

namespace {

constexpr int max_xs = 6, digit_bits = 6;

// 0-9, A-Z, '_', '-', a-z.
constexpr char digit(int v) {
  return v < 10 ? static_cast<char>('0' + v)
         : v < 36 ? static_cast<char>('A' + v - 10)
         : v == 36 ? '_'
         : v == 37 ? '-'
                   : static_cast<char>('a' + v - 38);
}
static_assert(digit(18) == 'I' && digit(19) == 'J' && digit(63) == 'z');

bool exists(const char* name) { return _access(name, F_OK) == 0; }

}  // namespace

extern "C" char* _mktemp(char* tmpl) {
  char* end = tmpl + strlen(tmpl);
  char* p = end;
  long id = _getpid();
  while (p > tmpl && end - p < max_xs && p[-1] == 'X') {
    *--p = digit(static_cast<int>(id & ((1 << digit_bits) - 1)));
    id >>= digit_bits;
  }
  if (p == end) {  // no X: the name is taken as it is
    if (exists(tmpl)) *tmpl = '\0';
    return tmpl;
  }
  for (*p = 'a'; exists(tmpl); ++*p)
    if (*p == 'z') {
      *tmpl = '\0';
      break;
    }
  return tmpl;
}
AMBER_WEAK_ALIAS(_mktemp, mktemp);
