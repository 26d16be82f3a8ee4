// build-flags: -fno-builtin
/* The string conversions s and S, C, and what a null pointer prints. */
#include "harness.h"
#include <stdio.h>
#include <string.h>

static char out[256];

static void check_output(const char *expected, int n) {
  unsigned len = test_len(expected);
  CHECK_INT(len, n);
  CHECK_MEM(expected, len, out, n < 0 ? 0 : (unsigned)n);
  CHECK_INT(0, out[len]);
  CHECK_INT(0x7f, (unsigned char)out[len + 1]);
}

struct str_case {
  const char *format;
  const char *arg;
  const char *expected;
};

static const struct str_case str_cases[] = {
  {"%s", "hello", "hello"},
  {"%.2s", "abc", "ab"},
  {"%05s", "ab", "000ab"},
  {"%-5s|", "ab", "ab   |"},
  {"%5s", "ab", "   ab"},
  {"%.0s|", "abc", "|"},
  {"%.10s", "abc", "abc"},
  {"%3s", "abcdef", "abcdef"},
  {"%s", "", ""},
  {"%s", 0, "(null)"},
  {"%.3s", 0, "(nu"},
  {"%8s", 0, "  (null)"},
  {"%-25s|", "x", "x                        |"},
};

static const int wide_abc[] = {'a', 'b', 'c', 0};

struct wide_case {
  const char *format;
  const int *arg;
  const char *expected;
};

static const struct wide_case wide_cases[] = {
  {"%S", wide_abc, "abc"},
  {"%5S|", wide_abc, "  abc|"},
  {"%-5S|", wide_abc, "abc  |"},
  {"%.2S", wide_abc, "ab"},
  {"%5.2S|", wide_abc, "   ab|"},
  {"%-5.2S|", wide_abc, "ab   |"},
  {"%2S", wide_abc, "abc"},
  {"%S", 0, "(null)"},
  {"%7S", 0, " (null)"},
};

int main(void) {
  unsigned i;
  /* No byte beyond the precision is read: the source ends without a zero
     right at the end of a page-sized array is not needed; a string with no
     terminator inside the precision is enough to show the bound. */
  static const char unterminated[3] = {'x', 'y', 'z'};

  for (i = 0; i < sizeof str_cases / sizeof str_cases[0]; i++) {
    test_case(str_cases[i].format);
    memset(out, 0x7f, sizeof out);
    check_output(str_cases[i].expected,
                 sprintf(out, str_cases[i].format, str_cases[i].arg));
  }
  for (i = 0; i < sizeof wide_cases / sizeof wide_cases[0]; i++) {
    test_case(wide_cases[i].format);
    memset(out, 0x7f, sizeof out);
    check_output(wide_cases[i].expected,
                 sprintf(out, wide_cases[i].format, wide_cases[i].arg));
  }
  test_case(0);
  memset(out, 0x7f, sizeof out);
  check_output("xyz|", sprintf(out, "%.3s|", unterminated));
  memset(out, 0x7f, sizeof out);
  check_output("[A]", sprintf(out, "[%C]", 'A'));
  memset(out, 0x7f, sizeof out);
  check_output("  A", sprintf(out, "%3C", 'A'));
  return test_end();
}
