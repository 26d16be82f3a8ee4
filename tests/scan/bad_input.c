// build-flags: -fno-builtin
/* Formats that end inside a directive, unterminated scan sets, huge widths,
   every byte as a conversion character, %n at every position, and input
   ending at the last byte of a page: never a crash, never a read beyond
   the terminator, and format errors give -1. */
#include <stdio.h>
#include <string.h>

#include "harness.h"
#include "../string/guard_page.h"

/* Each string is copied to end at the last byte before the inaccessible
   page; two strings use the two halves of the page. */
static const char *at_end(const char *s) { return guard_place(s, strlen(s) + 1); }
static const char *in_lower_half(const char *s) {
  unsigned n = strlen(s) + 1;
  char *at = guard_end() - GUARD_PAGE_SIZE / 2 - n;
  memcpy(at, s, n);
  return at;
}

static const char *const unfinished[] = {
  "%", "%l", "%h", "%L", "%5", "%*", "%*5", "%1$", "%1$*", "%1$5l", "%d %",
  "%[", "%[abc", "%[^", "%[]", "%[^]", "%[]-", "%[a-", "%1$[a", "%d%2$[",
  "%0$d", "%$d", "%99999999999$d",
};

static void unfinished_formats(void) {
  unsigned i;
  for (i = 0; i < sizeof unfinished / sizeof unfinished[0]; i++) {
    int a = -7777, b = -7777;
    test_case(unfinished[i]);
    CHECK_INT(-1, sscanf(in_lower_half("5 abc"), at_end(unfinished[i]), &a, &b));
  }
  test_case(0);
}

/* Fields that run up to the end of the input, placed at a page end. */
static void input_at_page_end(void) {
  char s[16];
  int v = 0, n = 0;
  CHECK_INT(1, sscanf(at_end("12345"), "%d%n", &v, &n));
  CHECK_INT(12345, v);
  CHECK_INT(5, n);
  CHECK_INT(1, sscanf(at_end("abcde"), in_lower_half("%s%n"), s, &n));
  CHECK_STR("abcde", s);
  CHECK_INT(5, n);
  CHECK_INT(1, sscanf(at_end("aaab"), "%[ab]%n", s, &n));
  CHECK_STR("aaab", s);
  CHECK_INT(-1, sscanf(at_end("  "), "%d", &v));
  CHECK_INT(1, sscanf(at_end("0x"), "%x%n", &v, &n));
  CHECK_INT(0, v);
  CHECK_INT(1, sscanf(at_end("xy"), "%2147483647c%n", s, &n));
  CHECK_MEM("xy", 2, s, 2);
  CHECK_INT(2, n);
  CHECK_INT(1, sscanf(at_end("xy"), "%4294967296s", s));
  CHECK_STR("xy", s);
  CHECK_INT(1, sscanf(at_end("9"), "%d x", &v));
}

/* Every byte after "%*": a conversion that takes the "5", %n, a format
   error, or a directive that matches nothing. */
static void every_conversion_byte(void) {
  int b;
  for (b = 1; b < 256; b++) {
    char format[8];
    int n = -1, r, expect_r = 0, expect_n = -1;
    format[0] = '%';
    format[1] = '*';
    format[2] = (char)b;
    strcpy(format + 3, "%n");
    if (b != '%' && strchr("diouxpefgDIOUXPEFGscSC", b)) expect_n = 1;
    else if (b == 'n') expect_n = 0;
    else if (b == '[' || b == '$') expect_r = -1;
    test_case(format);
    r = sscanf("5 x", format, &n);
    CHECK_INT(expect_r, r);
    CHECK_INT(expect_n, n);
  }
  test_case(0);
}

/* %n at every position of a format counts the characters consumed up to
   there. */
static void counts_everywhere(void) {
  static const char format[] = "a %d,%s %c";
  static const char input[] = "a  12,xyz  q";
  /* Characters consumed once the format up to each position has run. */
  /* (positions 3, 6 and 9 lie inside a directive) */
  static const int consumed[] = {0, 1, 3, 0, 5, 6, 0, 9, 11, 0, 12};
  unsigned at;
  for (at = 0; at < sizeof format; at++) {
    char f[32], s[8];
    int v = 0, n = -1, r;
    char c = 0;
    if (at > 0 && format[at - 1] == '%') continue; /* inside a directive */
    memcpy(f, format, at);
    strcpy(f + at, "%n");
    strcat(f, format + at);
    test_case(f);
    if (at <= 2) r = sscanf(input, f, &n, &v, s, &c);
    else if (at <= 5) r = sscanf(input, f, &v, &n, s, &c);
    else if (at <= 8) r = sscanf(input, f, &v, s, &n, &c);
    else r = sscanf(input, f, &v, s, &c, &n);
    CHECK_INT(3, r);
    CHECK_INT(consumed[at], n);
    CHECK_INT(12, v);
    CHECK_STR("xyz", s);
    CHECK_INT('q', c);
  }
  test_case(0);
}

int main(void) {
  if (!CHECK(guard_end() != 0)) return test_end();
  unfinished_formats();
  input_at_page_end();
  every_conversion_byte();
  counts_everywhere();
  return test_end();
}
