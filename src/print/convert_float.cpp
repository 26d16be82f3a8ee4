/*
 * Formats one floating-point argument as text segments and hands them to store_conversion.
 * store_float takes the argument off the list, lets special_value deal with infinities and NaNs,
 * and otherwise asks the decimal converters for a bounded number of digits. The e and f builders
 * lay those digits out, and g picks one of the two from the decimal exponent. Zeros beyond the
 * digit limits are mostly kept as counts, not stored. The segments point into store_float's local
 * buffers, so they must be output before it returns.
 */
#include "print/convert_float.h"

#include <locale.h>

#include "ctype/table.h"
#include "float/digits.h"
#include "print/compose.h"
#include "print/constant_text.h"

namespace print {
namespace {

using amber::u64;

constexpr int most_e_digits = 23;    // digits asked of the e-converters
constexpr int most_places = 60;      // places asked of the f-converters
constexpr int most_placed = 23;      // digits of a string placed in an f body
// The f form of the largest long double: 4933 integer digits, the point and
// 60 places.
constexpr unsigned body_size = 4996;

// Only the member that extended selects is filled in, either bits or x, so test extended before
// reading one of them.
struct value {
  bool extended;
  u64 bits;          // a double
  fp::extended x;    // a long double
  bool negative;

  // The shift drops the sign bit, so -0.0 counts as zero too.
  bool zero_double() const { return !extended && (bits << 1) == 0; }
  const char* digits(int ndigit, int* decpt, int* sign, fp::mode m) const {
    return extended ? fp::extended_digits(x, ndigit, decpt, sign, nullptr, m)
                    : fp::double_digits(bits, ndigit, decpt, sign, m);
  }
};

void sign_prefix(const directive& d, bool negative, segments& s) {
  if (negative) {
    s.prefix = minus_prefix;
  } else if (d.has(plus)) {
    s.prefix = plus_prefix;
  } else if (d.has(space)) {
    s.prefix = space_prefix;
  } else {
    return;
  }
  s.prefix_len = 1;
}

// Infinities and NaNs, from their bits; false for a finite value.
bool special_value(const directive& d, const value& v, bool upper, segments& s, char* work) {
  u32 nan_digits;
  if (v.extended) {
    if ((v.x.sign_exponent & 0x7fff) != 0x7fff) return false;
    // A long double stores its leading significand bit, so infinity is that bit alone; a double
    // only implies it, so there infinity is a zero fraction.
    if (v.x.high == 0x80000000u && v.x.low == 0) goto infinity;
    nan_digits = v.x.high;
  } else {
    if (((v.bits >> 52) & 0x7ff) != 0x7ff) return false;
    if ((v.bits & 0x000fffffffffffffull) == 0) goto infinity;
    nan_digits = u32(v.bits >> 20);  // the top 32 of the 52 fraction bits
  }
  sign_prefix(d, v.negative, s);
  s.special = upper ? "NAN0X" : "nan0x";
  s.special_len = 5;
  {
    const char* table = upper ? upper_digits : lower_digits;
    char* end = work + 8;
    char* p = end;
    for (u32 n = nan_digits; n != 0; n >>= 4) *--p = table[n & 15];
    s.body = p;
    s.body_len = unsigned(end - p);
    // When only the low 20 fraction bits of a double NaN are set, no digit is produced, and this
    // zero makes the text nan0x0.
    if (nan_digits == 0 && !d.has(precision_given)) s.leading = 1;
    if (d.has(precision_given) && unsigned(d.precision) > s.body_len)
      s.leading = unsigned(d.precision) - s.body_len;
  }
  return true;
infinity:
  sign_prefix(d, v.negative, s);
  s.body = upper ? "INF" : "inf";
  s.body_len = 3;
  return true;
}

// e and E: one digit, the point, precision digits and the exponent, built
// backward into the area that ends at suffix_end.
void e_form(const directive& d, const value& v, const char* digits, int decpt, int sign,
            int precision, segments& s, char* work, char* suffix_end) {
  sign_prefix(d, sign != 0, s);
  char* p = work;
  *p++ = *digits ? *digits++ : '0';
  if (precision != 0 || d.has(alternate)) *p++ = char(_numeric[0]);
  int taken = 0;
  while (taken < precision && *digits) {
    *p++ = *digits++;
    ++taken;
  }
  if (precision > taken) s.trailing = unsigned(precision - taken);
  s.body = work;
  s.body_len = unsigned(p - work);

  const bool nonzero = v.extended || !v.zero_double();
  char* q = suffix_end;
  // The digits read as 0.ddd times ten to decpt, so the printed exponent is one less: 1234.5 has
  // decpt 4 and gives e+03.
  int e = decpt - 1;
  if (e < 0) e = -e;
  if (nonzero) q = _ltostr(e, q);
  while (suffix_end - q < 2) *--q = '0';
  *--q = decpt <= 0 && nonzero ? '-' : '+';
  *--q = (amber::ctype::class_of(d.conversion) & amber::ctype::upper) ? 'E' : 'e';
  s.suffix = q;
  s.suffix_len = unsigned(suffix_end - q);
}

// f: the integer part, the point and precision places, at most 23 digits of
// the string placed.
void f_form(const directive& d, const char* digits, int decpt, int sign, int precision,
            segments& s, char* work) {
  // A negative value whose digits start beyond the last place prints without a minus: -0.001 to 2
  // places has decpt -2, which is not above -2.
  if (sign && decpt > -precision && digits[0] != '0') {
    s.prefix = minus_prefix;
    s.prefix_len = 1;
  } else {
    sign_prefix(d, false, s);
  }
  char* p = work;
  int taken = 0;
  auto next_digit = [&](int position) {
    // Positions up to 0 are zeros between the point and the first digit: 0.05 has decpt -1, so its
    // places are positions 0 and 1, giving 0 and then 5.
    if (position > 0 && *digits && taken < most_placed) {
      ++taken;
      return *digits++;
    }
    return '0';
  };
  for (int i = decpt > 1 ? decpt : 1; i > 0; --i) *p++ = next_digit(decpt);
  if (precision > 0 || d.has(alternate)) *p++ = char(_numeric[0]);
  const int places = precision < most_places ? precision : most_places;
  for (int i = 0; i < places; ++i) *p++ = next_digit(++decpt);
  if (precision > most_places) s.trailing = unsigned(precision - most_places);
  s.body = work;
  s.body_len = unsigned(p - work);
}

}  // namespace

bool store_float(output& o, directive& d, arguments& args) {
  value v;
  v.extended = d.has(big_l_letter);
  if (v.extended) {
    v.x = args.next<fp::extended>();
    v.negative = (v.x.sign_exponent & 0x8000) != 0;
  } else {
    v.bits = args.next<u64>();
    v.negative = (v.bits >> 63) != 0;
  }
  const char c = d.conversion;
  segments s;
  char work[body_size];
  char suffix[8];
  char* const suffix_end = suffix + sizeof suffix;
  if (special_value(d, v, c == 'E' || c == 'G', s, work)) return store_conversion(o, d, s);

  int precision = d.has(precision_given) ? d.precision : 6;
  int decpt, sign;
  if (c == 'e' || c == 'E') {
    // One digit goes before the point, hence precision + 1. Precision 30 asks for 23 digits, and
    // e_form counts the remaining places as trailing zeros.
    const int ndigit = precision < most_e_digits ? precision + 1 : most_e_digits;
    const char* digits = v.digits(ndigit, &decpt, &sign, fp::mode::e);
    e_form(d, v, digits, decpt, sign, precision, s, work, suffix_end);
  } else if (c == 'f') {
    const int ndigit = precision < most_places ? precision : most_places;
    const char* digits = v.digits(ndigit, &decpt, &sign, fp::mode::f);
    f_form(d, digits, decpt, sign, precision, s, work);
  } else {  // g, G
    if (precision == 0) precision = 1;
    const int ndigit = precision < most_e_digits ? precision : most_e_digits;
    const char* digits = v.digits(ndigit, &decpt, &sign, fp::mode::e);
    // Fixing decpt at 1 sends a zero to the f form with a single integer digit.
    if (v.zero_double()) decpt = 1;
    int shown = precision;
    if (!d.has(alternate)) {
      int length = 0;
      while (digits[length]) ++length;
      if (shown > length) shown = length;
      while (shown > 0 && digits[shown - 1] == '0') --shown;
    }
    // With the default precision 6, 0.0001 (decpt -3) stays in f form, while 0.00001 and 1000000
    // (decpt -4 and 7) take the e form.
    if (decpt < -3 || decpt > precision) {
      e_form(d, v, digits, decpt, sign, shown > 0 ? shown - 1 : 0, s, work, suffix_end);
    } else {
      // This can be negative: 1200 has shown 2 and decpt 4, so f_form gets -2, writes no point and
      // fills the integer part with zeros.
      f_form(d, digits, decpt, sign, shown - decpt, s, work);
    }
  }
  return store_conversion(o, d, s);
}

}  // namespace print
