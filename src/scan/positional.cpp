// The check run before a positional directive is obeyed. Every argument is
// a pointer, so argument n lies 4 * (n - 1) bytes from the start of the list
// and no kinds need tracking; what remains is to refuse a format in which a
// directive's '[' has no ']' after it.
#include <string.h>

#include "scan/engine.h"

namespace scan {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The flag, digit, size and '$' characters passed over before the
// conversion character.
bool skipped(char c) {
  return c != 0 && strchr("# +-.0123456789hL$", c) != nullptr;
}

}  // namespace

bool positions_well_formed(const char* format) {
  for (const char* p = format; (p = strchr(p, '%')) != nullptr;) {
    ++p;
    if (*p == '%') {  // a literal '%'
      ++p;
      continue;
    }
    if (*p == '*') continue;
    const char* q = p;
    while (digit(*q)) ++q;
    if (*q == '$') p = q + 1;
    while (skipped(*p)) ++p;
    if (*p == '[' && strchr(p + 1, ']') == nullptr) return false;
  }
  return true;
}

}  // namespace scan
