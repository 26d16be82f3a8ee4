// strtod and atof: up to 19 significant digits in two int accumulators and a
// decimal exponent, handed to _ptod.
#include <locale.h>
#include <stdlib.h>

#include "float/digits.h"
#include "frame/lib_version.h"
#include "numeric/char_class.h"

namespace {

using num::is;

// Far beyond any exponent _ptod converts, and far from the int limits even
// after the exponent part is added.
constexpr int exponent_bound = 1 << 28;

struct parsed {
  int hi = 0, lo = 0, nlo = 0, exp10 = 0;
  bool neg = false;
  const char* end;  // after the mantissa, or after the exponent part
};

// The mantissa; false when there is none.
bool parse_mantissa(const char* s, parsed& r) {
  auto p = reinterpret_cast<const unsigned char*>(s);
  while (is(*p, num::space)) ++p;
  if (*p == '+' || *p == '-') r.neg = *p++ == '-';
  const unsigned char point = _numeric[0];
  if (!is(*p, num::digit) && !(*p == point && is(p[1], num::digit))) return false;
  bool seen_point = false;
  int hi = 0, lo = 0, nlo = 0, exp10 = 0;
  for (;; ++p) {
    const unsigned char c = *p;
    if (is(c, num::digit)) {
      const int d = c - '0';
      if (seen_point) --exp10;
      if (hi <= 214748363) {
        hi = hi * 10 + d;
      } else if (nlo < 9) {
        lo = lo * 10 + d;
        ++nlo;
      } else {
        ++exp10;  // dropped, truncated
      }
      if (exp10 < -exponent_bound) exp10 = -exponent_bound;
      if (exp10 > exponent_bound) exp10 = exponent_bound;
    } else if (c == point && !seen_point) {
      seen_point = true;
      if (!is(p[1], num::digit)) {
        ++p;
        break;
      }
    } else {
      break;
    }
  }
  r.hi = hi;
  r.lo = lo;
  r.nlo = nlo;
  r.exp10 = exp10;
  r.end = reinterpret_cast<const char*>(p);
  return true;
}

// The exponent part at r.end, if digits follow the 'e'.
void parse_exponent(parsed& r) {
  auto p = reinterpret_cast<const unsigned char*>(r.end);
  if (*p != 'e' && *p != 'E') return;
  ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p++ == '-';
  } else if (*p == ' ' && _lib_version == 0) {
    ++p;
  }
  if (!is(*p, num::digit)) return;
  int v = 0;
  for (; is(*p, num::digit); ++p)
    if (v < 1024) v = v * 10 + (*p - '0');
  r.exp10 += negative ? -v : v;
  r.end = reinterpret_cast<const char*>(p);
}

}  // namespace

extern "C" double strtod(const char* s, char** endptr) {
  char* slot;
  if (endptr == nullptr) endptr = &slot;
  *endptr = const_cast<char*>(s);
  parsed r;
  if (!parse_mantissa(s, r)) return 0.0;
  parse_exponent(r);
  *endptr = const_cast<char*>(r.end);
  return _ptod(r.hi, r.lo, r.nlo, r.exp10, r.neg);
}

extern "C" double atof(const char* s) {
  parsed r;
  if (!parse_mantissa(s, r) || r.hi == 0) return 0.0;
  parse_exponent(r);
  return _ptod(r.hi, r.lo, r.nlo, r.exp10, r.neg);
}
