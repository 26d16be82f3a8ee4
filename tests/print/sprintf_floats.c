// build-flags: -fno-builtin
/* e, E, f, g and G: every row of float_rows.h byte for byte with its
   length, long double arguments, special values from raw words, the
   locale's decimal point. */
#include "harness.h"
#include "float/long_double_words.h"
#include <locale.h>
#include <string.h>

#include "float_rows.h"

static void check_row(const char *expected, const char *out, int count) {
  test_case(expected);
  CHECK_STR(expected, out);
  CHECK_INT(strlen(expected), count);
  test_case(0);
}

int main(void) {
  char out[5100];
  float_rows(out);
  test_case(0);
  /* Long double specials by their words. */
  sprintf(out, "%Lf|%LE|%Lg|%Le", from_words(0, 0x80000000u, 0x7fff), from_words(0, 0x80000000u, 0xffff),
          from_words(0, 0xc0000000u, 0x7fff), from_words(5, 0x80000000u, 0xffff));
  CHECK_STR("inf|-INF|nan0xc0000000|-nan0x80000000", out);
  /* The widest body: the largest long double with %Lf. */
  {
    int n = sprintf(out, "%.3Lf", 1.18973149535723176502e+4932L);
    CHECK_INT(4933 + 4, n);
    CHECK_MEM("11897314953572317650", 20, out, 20);
    CHECK_MEM("000.000", 8, out + n - 7, 8);
  }
  CHECK_INT(5, sprintf(out, "%.3Lf", -1e-4940L));  /* prints as zero: no minus */
  CHECK_STR("0.000", out);
  CHECK_STR("1.000000e-4940", (sprintf(out, "%Le", 1e-4940L), out));
  /* The locale's decimal point. */
  _numeric[0] = ',';
  sprintf(out, "%.2f %e %g %#.0f", 3.25, 1.5, 0.5, 2.0);
  CHECK_STR("3,25 1,500000e+00 0,5 2,", out);
  _numeric[0] = '.';
  return test_end();
}
