// build-flags: -fno-builtin
/* div, ldiv, abs, labs and the radix-64 text of l64a and a64l. */
#include "harness.h"
#include <stdlib.h>

// Runs div and ldiv over one table, checks abs and labs, then takes each radix-64 pair through
// l64a and a64l in both directions. The underscore-named forms must give the same answers.
struct div_case {
  int numer, denom, quot, rem;
};

// Quotients truncate toward zero and the remainder takes the numerator's sign: -7 / 2 is -3 with
// -1 left, since -3 * 2 - 1 = -7.
static const struct div_case div_cases[] = {
  {7, 2, 3, 1},   {7, -2, -3, 1},  {-7, 2, -3, -1}, {-7, -2, 3, -1},
  {6, 3, 2, 0},   {0, -5, 0, 0},   {5, 1, 5, 0},    {-2147483647 - 1, 1, -2147483647 - 1, 0},
  {-2147483647 - 1, 2, -1073741824, 0}, {2147483647, -1, -2147483647, 0},
};

struct radix_case {
  long value;
  const char *text;
};

// The lowest six bits come first, so 64 is "./": 0 + 1 * 64. The sixth digit of a negative value
// is sign-extended: the minimum shifted right by 30 is -2, whose low six bits are 62, 'y'.
static const struct radix_case radix_cases[] = {
  {0, ""},          {1, "/"},         {2, "0"},        {11, "9"},
  {12, "A"},        {37, "Z"},        {38, "a"},       {63, "z"},
  {64, "./"},       {-1, "zzzzzz"},   {0x7fffffff, "zzzzz/"},
  {-2147483647 - 1, ".....y"},       {123456789, "JowK5"},
};

int main(void) {
  unsigned i;
  for (i = 0; i < sizeof div_cases / sizeof div_cases[0]; i++) {
    const struct div_case *t = &div_cases[i];
    div_t d = div(t->numer, t->denom);
    ldiv_t l = ldiv(t->numer, t->denom);
    CHECK_INT(t->quot, d.quot);
    CHECK_INT(t->rem, d.rem);
    CHECK_INT(t->quot, l.quot);
    CHECK_INT(t->rem, l.rem);
  }
  CHECK_INT(5, abs(-5));
  CHECK_INT(5, abs(5));
  CHECK_INT(0, abs(0));
  // The minimum has no positive counterpart in an int and comes back unchanged.
  CHECK_INT(-2147483647 - 1, abs(-2147483647 - 1));
  CHECK_INT(7, labs(-7));
  CHECK_INT(-2147483647L - 1, labs(-2147483647L - 1));

  for (i = 0; i < sizeof radix_cases / sizeof radix_cases[0]; i++) {
    test_case(radix_cases[i].text);
    CHECK_STR(radix_cases[i].text, l64a(radix_cases[i].value));
    CHECK_INT(radix_cases[i].value, a64l(radix_cases[i].text));
    CHECK_STR(radix_cases[i].text, _l64a(radix_cases[i].value));
    CHECK_INT(radix_cases[i].value, _a64l(radix_cases[i].text));
  }
  test_case(0);
  /* A seventh character lands at bit 4, overlapping the sixth. */
  CHECK_INT(2L << 4 | 1L << 30, a64l("...../0"));
  CHECK_INT(2 << 4, a64l("......0"));
  /* The buffer is static and overwritten by the next call. */
  CHECK(l64a(1) == l64a(2));
  return test_end();
}
