/* The shipped locales, as built into the build tree's root: de_DE, whose
   decimal comma, grouping and currency reach localeconv, nl_langinfo,
   strtod, printf and sscanf, and whose Latin-1 letters reach the class
   functions; ja_JP.eucJP, whose code-set widths reach the multibyte
   functions, printf's %C and %S and sscanf's %S. Both keep the C classes
   of ASCII. */
// build-flags: -fno-builtin
#include "harness.h"
#include <ctype.h>
#include <langinfo.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Points the library at the build tree's root, then moves the process through two locales in turn
// and checks what the library functions give. main copies the class table to c_table while the
// program is still in the C locale, so the copy has to come before the first setlocale. german and
// japanese pass control to keeps_ascii, which compares against that copy, and main compares the
// whole of it once more after the return to C.
static unsigned char c_table[521];

// Index 1 + c leaves entry 0 for EOF, which is -1; 258 + c is the same step into a second run that
// starts at 257. Codes from 128 up are left out because a locale may change them.
static void keeps_ascii(const char *name) {
  int c;
  test_case(name);
  for (c = 0; c < 128; c++) {
    CHECK_INT(c_table[1 + c], __ctype[1 + c]);
    CHECK_INT(c_table[258 + c], __ctype[258 + c]);
  }
}

static void german(void) {
  static const struct {
    nl_item item;
    const char *want;
  } items[] = {
      {DAY_1, "Sonntag"}, {ABDAY_5, "Do"}, {MON_3, "M\xe4rz"}, {ABMON_10, "Okt"},
      {D_FMT, "%d.%m.%Y"}, {T_FMT, "%H:%M:%S"}, {D_T_FMT, "%a %d %b %Y %H:%M:%S"},
      {RADIXCHAR, ","}, {THOUSEP, "."}, {CRNCYSTR, "+EUR"}, {YESSTR, "ja"},
      {NOSTR, "nein"},
  };
  // In struct order from int_frac_digits. The third value, p_cs_precedes, is 0: the symbol follows
  // the amount, which CRNCYSTR expresses by the leading + in +EUR.
  static const signed char chars[8] = {2, 2, 0, 1, 0, 1, 1, 1};
  struct lconv *lc;
  char out[64], *end;
  unsigned i;
  CHECK_STR("de_DE", setlocale(LC_ALL, "de_DE"));
  keeps_ascii("de_DE ascii");

  test_case("de_DE localeconv");
  lc = localeconv();
  CHECK_STR(",", lc->decimal_point);
  CHECK_STR(".", lc->thousands_sep);
  CHECK_STR("\3", lc->grouping);
  CHECK_STR("EUR ", lc->int_curr_symbol);
  CHECK_STR("EUR", lc->currency_symbol);
  CHECK_STR(",", lc->mon_decimal_point);
  CHECK_STR(".", lc->mon_thousands_sep);
  CHECK_STR("\3", lc->mon_grouping);
  CHECK_STR("", lc->positive_sign);
  CHECK_STR("-", lc->negative_sign);
  CHECK_MEM(chars, 8, &lc->int_frac_digits, 8);

  test_case("de_DE nl_langinfo");
  for (i = 0; i < sizeof items / sizeof items[0]; i++)
    CHECK_STR(items[i].want, nl_langinfo(items[i].item));

  test_case("de_DE numbers");
  // With a comma the whole string is used; with a full stop the conversion ends after 1234 and
  // leaves .5.
  CHECK(strtod("1234,5", &end) == 1234.5);
  CHECK_STR("", end);
  CHECK(strtod("1234.5", &end) == 1234.0);
  CHECK_STR(".5", end);
  sprintf(out, "%.2f|%g|%.1e", 1234.5, 0.5, 2.5);
  CHECK_STR("1234,50|0,5|2,5e+00", out);
  {
    double d = 0;
    int n = -1;
    CHECK_INT(1, sscanf("1234,5;", "%lf%n", &d, &n));
    CHECK(d == 1234.5);
    CHECK_INT(6, n);
  }

  test_case("de_DE classes");
  CHECK(isalpha(0xe4) && islower(0xe4) && !isupper(0xe4));
  CHECK(isupper(0xc4));
  CHECK_INT(0xc4, toupper(0xe4));
  CHECK_INT(0xe4, tolower(0xc4));
  // Latin-1 has no capital for 0xdf, so it is lower case yet maps to itself.
  CHECK(islower(0xdf));
  CHECK_INT(0xdf, toupper(0xdf));
  // 0xd7 is the multiplication sign, which lies among the capitals, so a plain range test would
  // call it a letter.
  CHECK(ispunct(0xd7) && !isalpha(0xd7));
  CHECK_INT(1, MB_CUR_MAX);
}

static void japanese(void) {
  // Each wide character packs the low seven bits of its bytes under a code-set mark: c6 fc gives
  // 0x46 << 7 | 0x7c = 0x237c, plus 0x30000000; b0 a1 after SS3 gives 0x1821, plus 0x20000000.
  static const struct {
    const char *bytes;
    int len;
    long wc;
  } chars[] = {
      {"\xc6\xfc", 2, 0x3000237cL},     /* code set 1 */
      {"\x8e\xb1", 2, 0x10000031L},     /* code set 2, after SS2 */
      {"\x8f\xb0\xa1", 3, 0x20001821L}, /* code set 3, after SS3 */
      {"A", 1, 'A'},
  };
  wchar_t wc, text[4];
  char out[32];
  unsigned i;
  struct lconv *lc;
  CHECK_STR("ja_JP.eucJP", setlocale(LC_ALL, "ja_JP.eucJP"));
  keeps_ascii("ja_JP ascii");

  test_case("ja_JP multibyte");
  CHECK_INT(3, MB_CUR_MAX);
  for (i = 0; i < sizeof chars / sizeof chars[0]; i++) {
    CHECK_INT(chars[i].len, mblen(chars[i].bytes, 3));
    CHECK_INT(chars[i].len, mbtowc(&wc, chars[i].bytes, 3));
    CHECK_INT(chars[i].wc, wc);
    CHECK_INT(chars[i].len, wctomb(out, wc));
    CHECK_MEM(chars[i].bytes, chars[i].len, out, chars[i].len);
  }
  CHECK_INT(-1, mblen("\xc6", 1));
  // Five bytes make three characters, the terminator not counted, and text is used again by the
  // printf case. The literal is split because A is a hexadecimal digit and would join the escape
  // before it.
  CHECK_INT(3, mbstowcs(text, "\xc6\xfc\x8e\xb1" "A", 4));

  test_case("ja_JP printf");
  sprintf(out, "[%C|%S]", (wchar_t)0x3000237cL, text);
  CHECK_STR("[\xc6\xfc|\xc6\xfc\x8e\xb1" "A]", out);

  test_case("ja_JP sscanf");
  {
    wchar_t got[4] = {0, 0, 0, 0};
    CHECK_INT(1, sscanf("\xc6\xfc\x8e\xb1 x", "%S", got));
    CHECK_INT(0x3000237cL, got[0]);
    CHECK_INT(0x10000031L, got[1]);
    CHECK_INT(0, got[2]);
  }

  test_case("ja_JP conventions");
  lc = localeconv();
  CHECK_STR(".", lc->decimal_point);
  CHECK_STR(",", lc->thousands_sep);
  CHECK_STR("\xa1\xef", lc->currency_symbol);
  CHECK_INT(0, lc->frac_digits);
  CHECK_INT(4, lc->n_sign_posn);
  CHECK_STR("-\xa1\xef", nl_langinfo(CRNCYSTR));
  CHECK_STR("\xb8\xe1\xc1\xb0", nl_langinfo(AM_STR));
  CHECK_STR("\xc6\xfc\xcd\xcb\xc6\xfc", nl_langinfo(DAY_1));
  CHECK_STR("%H\xbb\xfe%M\xca\xac%S\xc9\xc3", nl_langinfo(T_FMT));
  CHECK_STR("\xa4\xcf\xa4\xa4", nl_langinfo(YESSTR));
}

int main(void) {
  static char root[1100] = "AMBER_ROOT=";
  const char *build = getenv("AMBER_BUILD");
  char out[32];
  CHECK(build != NULL);
  if (!build) return test_end();
  strcat(strcat(root, build), "/root");
  if (_putenv(root) != 0) return 2;
  memcpy(c_table, __ctype, sizeof c_table);

  german();
  japanese();

  test_case("back to C");
  CHECK_STR("C", setlocale(LC_ALL, "C"));
  // Covers all 521 bytes, so the codes that keeps_ascii skips must be restored too.
  CHECK(memcmp(c_table, __ctype, sizeof c_table) == 0);
  sprintf(out, "%.2f", 1234.5);
  CHECK_STR("1234.50", out);
  CHECK_STR(".", localeconv()->decimal_point);
  CHECK_STR("", localeconv()->currency_symbol);
  return test_end();
}
