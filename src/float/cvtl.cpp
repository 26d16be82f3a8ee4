// _abi_ecvtl, _abi_fcvtl and _gcvtl: the long double loaded exactly into a
// dfp record, scaled by cached powers of 2 or 5 and rounded half up within
// its 28 digits.
#include <locale.h>
#include <math.h>

#include "float/dfp.h"
#include "float/digits.h"

namespace {

using fp::dfp;

// Shared by all calls: text returned in modes e and f lasts only until a later conversion
// overwrites it.
dfp work;       // the working value of the latest conversion
char text[36];  // its digits, from index 3

char* copy_text(char* to, const char* from) {
  char* p = to;
  while ((*p++ = *from++) != '\0') {}
  return to;
}

// Mode g's text from n digits whose last has decimal exponent x.
char* general_text(const char* digits, int n, int x, int ndigit, bool negative, char* buf) {
  // Each zero dropped raises x to keep the value: 1500 with x = -2 becomes 15 with x = 0.
  while (n > 1 && digits[n - 1] == '0') {
    --n;
    ++x;
  }
  const int e = x + n - 1;
  const char point = char(_numeric[0]);
  char* p = buf;
  if (negative) *p++ = '-';
  // e is the exponent of the first digit: with ndigit 6, 10^6 prints as 1e+6, but 10^5 and 10^-4
  // in full.
  if (e >= ndigit || e <= -5) {
    *p++ = digits[0];
    if (n > 1) {
      *p++ = point;
      for (int i = 1; i < n; ++i) *p++ = digits[i];
    }
    if (e != 0) {
      *p++ = 'e';
      *p++ = e > 0 ? '+' : '-';
      char exponent[8];
      char* q = _ltostr(e > 0 ? e : -e, exponent + sizeof exponent);
      while (q < exponent + sizeof exponent) *p++ = *q++;
    }
  } else if (e >= 0) {
    for (int i = 0; i <= e; ++i) *p++ = i < n ? digits[i] : '0';
    if (n > e + 1) {
      *p++ = point;
      for (int i = e + 1; i < n; ++i) *p++ = digits[i];
    }
  } else {
    *p++ = '0';
    *p++ = point;
    for (int i = 0; i < -e - 1; ++i) *p++ = '0';
    for (int i = 0; i < n; ++i) *p++ = digits[i];
  }
  *p = '\0';
  return buf;
}

}  // namespace

char* fp::extended_digits(const extended& x, int ndigit, int* decpt, int* sign, char* buf,
                          mode m) {
  if (ndigit < 0) ndigit = 0;
  if (m == mode::g && ndigit == 0) ndigit = 1;
  // _gcvtl passes null for decpt and sign, so mode g must write neither.
  if (m != mode::g) *sign = 0;
  const int biased = x.sign_exponent & 0x7fff;
  const bool negative = (x.sign_exponent & 0x8000) != 0;
  if (biased == 0 && x.high == 0 && x.low == 0) {
    if (m == mode::g) return copy_text(buf, "0");
    *decpt = 1;
    return copy_text(text, "0");
  }
  if (biased == 0x7fff) {
    // Infinity has only the top significand bit set; other patterns are NaNs. The minus goes into
    // the text, so *sign stays 0.
    const bool nan = !(x.high == 0x80000000u && x.low == 0);
    const char* special = nan ? (negative ? "-NaN" : "NaN") : (negative ? "-inf" : "inf");
    return copy_text(m == mode::g ? buf : text, special);
  }
  fp::dfp_load(work, x.high, x.low);
  // dfp_load takes the significand times 2^16, hence 16383 + 63 + 16 = 16462; a zero exponent
  // field counts as 1. For 1.0, n2 is -79.
  const int n2 = biased - 16462 + (biased == 0);
  int exponent = 0;  // the record times 10^exponent is the value
  if (n2 > 0) {
    fp::dfp_exp(work, 2, n2);
  } else if (n2 < 0) {
    // 2^-n is 5^n / 10^n: the record is only multiplied, and the tens go into exponent.
    fp::dfp_exp(work, 5, -n2);
    exponent = n2;
  }
  int f = ndigit;
  if (m == mode::f) {
    const int s = exponent + work.exp + ndigit;
    // A negative s counts the digits beyond the last decimal wanted: with 28 significant digits, s
    // = -25 rounds to 3.
    f = s >= 0 ? 20 : s + fp::dfp_digits - fp::leading_zeros(work);
  }
  fp::dfp_round(work, f);

  // The digits from the first significant one; only those kept are written.
  const int zeros = fp::leading_zeros(work);
  // Counted after the rounding, whose carry can add a leading digit, as from 99 to 100.
  const int printed = fp::dfp_digits - zeros;
  int n = printed;
  exponent += work.exp;
  if (n > ndigit) {
    exponent += n - ndigit;
    n = ndigit;
  }
  if (m != mode::g) {
    *decpt = exponent + n;
    if (m == mode::f) {
      // Mode f keeps ndigit decimals: with ndigit 3, a decpt of 2 keeps up to 5 digits and a decpt
      // of -4 none.
      n = *decpt + ndigit;
      if (n < 0) n = 0;
      if (n > printed) n = printed;
    }
    *sign = negative;
  }
  char* first = text + 3 + zeros;
  fp::dfp_print(work, text + 3, zeros + n);
  // dfp_print writes whole groups and can run past the n digits, so the terminator must come after
  // it.
  first[n] = '\0';
  if (m == mode::g) return general_text(first, n, exponent, ndigit, negative, buf);
  return first;
}

namespace {

fp::extended words(long double value) {
  fp::extended x;
  __builtin_memcpy(&x, &value, sizeof x);
  return x;
}

}  // namespace

extern "C" char* _abi_ecvtl(long double value, int ndigit, int* decpt, int* sign) {
  return fp::extended_digits(words(value), ndigit, decpt, sign, nullptr, fp::mode::e);
}

extern "C" char* _abi_fcvtl(long double value, int ndigit, int* decpt, int* sign) {
  return fp::extended_digits(words(value), ndigit, decpt, sign, nullptr, fp::mode::f);
}

extern "C" char* _gcvtl(long double value, int ndigit, char* buf) {
  return fp::extended_digits(words(value), ndigit, nullptr, nullptr, buf, fp::mode::g);
}
