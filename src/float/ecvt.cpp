// _abi_ecvt and _abi_fcvt: at most 17 digits of a double, from at most ten
// high digits and nine low ones that _dtop gives, rounded half to even on
// exact ties.
#include <math.h>

#include "float/digits.h"

namespace {

constexpr int most_digits = 17;

// Shared by both entry points; the digits start at index 3 or 4 so that a
// carry can put a digit in front.
char buf[24];

}  // namespace

char* fp::double_digits(u64 bits, int ndigit, int* decpt, int* sign, mode m) {
  if (ndigit < 0) ndigit = 0;
  if ((bits & 0x7fffffffffffffffull) == 0) {
    const int n = ndigit < most_digits ? ndigit : most_digits;
    for (int i = 0; i < n; ++i) buf[i] = '0';
    buf[n] = '\0';
    *sign = 0;
    *decpt = 1;
    return buf;
  }
  double value;
  __builtin_memcpy(&value, &bits, sizeof value);
  // |value| = m * 2^t with 0.5 <= m < 1; p is the point position or one
  // below it.
  const int biased = int((bits >> 52) & 0x7ff);
  int t = biased - 1022;
  if (biased == 0) frexp(value, &t);
  int p = ((t - 1) * 301029 + 500000000) / 1000000 - 499;
  if (m == mode::f) {
    ndigit += p;
    if (ndigit < 0) ndigit = 0;
  }
  int g, f;
  if (ndigit <= 8) {
    g = ndigit + 1;
    f = 0;
  } else {
    g = 9;
    f = ndigit - 8 < 9 ? ndigit - 8 : 9;
  }
  long low = 0;
  bool inexact;
  const long hi = fp::decimal_parts(&value, g - p, f, &low, sign, &inexact);
  char* const hi_end = buf + 4 + g;
  char* const first = _ltostr(hi, hi_end);
  const int extra = int(hi_end - first) - g;
  if (extra == 1) {
    ++p;
    if (m == mode::f) ++ndigit;
  }
  char* end = hi_end;
  if (f > 0) {
    end = hi_end + f;
    char* low_first = _ltostr(low, end);
    while (low_first > hi_end) *--low_first = '0';
  }
  *end = '\0';
  if (ndigit > most_digits) ndigit = most_digits;
  char* start = first;
  char* cut = first + ndigit;  // the first digit to drop
  // A 5 rounds up when anything follows it, in the string or beyond it;
  // only an exact tie goes to the even digit.
  const auto above = [&] {
    for (const char* q = cut + 1; *q; ++q)
      if (*q != '0') return true;
    return inexact;
  };
  if (*cut > '5' || (*cut == '5' && (above() || (cut > start && ((cut[-1] - '0') & 1))))) {
    *cut = '0';
    char* q = cut;
    for (;;) {
      if (q == start) {  // a carry out of the first digit
        *--start = '1';
        ++p;
        if (m == mode::e || ndigit == most_digits) --cut;
        break;
      }
      --q;
      if (*q != '9') {
        ++*q;
        break;
      }
      *q = '0';
    }
  }
  *cut = '\0';
  *decpt = p;
  return start;
}

extern "C" char* _abi_ecvt(double value, int ndigit, int* decpt, int* sign) {
  fp::u64 bits;
  __builtin_memcpy(&bits, &value, sizeof bits);
  return fp::double_digits(bits, ndigit, decpt, sign, fp::mode::e);
}

extern "C" char* _abi_fcvt(double value, int ndigit, int* decpt, int* sign) {
  fp::u64 bits;
  __builtin_memcpy(&bits, &value, sizeof bits);
  return fp::double_digits(bits, ndigit, decpt, sign, fp::mode::f);
}
