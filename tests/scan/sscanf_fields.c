// build-flags: -fno-builtin
/* sscanf over integer, string, character and scan-set fields, literals,
   white space, %n and positional directives. */
#include <errno.h>

#include "fields.h"

// Runs sscanf over a table of rows, then over one long digit string built by hand. A row gives the
// input, the format, one letter per destination, the expected return value and the expected
// destinations joined by "|". A destination that nothing was stored in is expected as -7777 for a
// number and # for a string or scan set. main hands the table to run_field_cases, then checks the
// length limit itself, because that check also looks at errno, for which a row has no column.
static const struct field_case cases[] = {
  /* Integers, and what ends them. */
  {"  42abc", "%d%s", "is", 2, "42|abc"},
  {"  42abc", "%d%d", "ii", 1, "42|-7777"},
  {"", "%d", "i", -1, "-7777"},
  {"   ", "%d", "i", -1, "-7777"},
  {"x", "%d", "i", 0, "-7777"},
  {"12345", "%3d%d", "ii", 2, "123|45"},
  {"+7 -8", "%d%d", "ii", 2, "7|-8"},
  {"-", "%d", "i", -1, "-7777"},
  {"- 5", "%d", "i", 0, "-7777"},
  {"-5", "%1d%d", "ii", 0, "-7777|-7777"},
  {"-56", "%2d%d", "ii", 2, "-5|6"},
  {"4294967297", "%d", "i", 1, "1"},
  {"-2147483648", "%d", "i", 1, "-2147483648"},
  {"-1", "%u", "i", 1, "-1"},
  {"70000 -1", "%hd%hd", "hh", 2, "4464|-1"},
  {"0789", "%o%s", "is", 2, "7|89"},
  {"0789", "%i%s", "is", 2, "7|89"},
  {"0x1f 017 10", "%i%i%i", "iii", 3, "31|15|10"},
  {"-0x10 +0X1A", "%i%i", "ii", 2, "-16|26"},
  {"0x1f", "%x", "i", 1, "31"},
  {"0xg", "%x%s", "is", 2, "0|xg"},
  {"0x", "%x%s", "is", 2, "0|x"},
  {"0x5z", "%2x%s", "is", 2, "0|5z"},
  {"0x5z", "%3x%s", "is", 2, "5|z"},
  {"ff FF 1f", "%x%X%p", "iii", 3, "255|255|31"},
  {"17 12", "%O%D", "ii", 2, "15|12"},
  {"123456", "%0d", "i", 1, "123456"},
  {"123", "%99999999999d", "i", 1, "123"},
  {"5", "%y", "i", 0, "-7777"},
  {"", "%y", "i", -1, "-7777"},
  /* Strings, characters and scan sets. */
  {"abcdefg", "%5s%s", "ss", 2, "abcde|fg"},
  {" \t\n word  next", "%s%s", "ss", 2, "word|next"},
  {"ab", "%c", "b", 1, "a"},
  {"ab", "%3c", "b", 1, "ab"},
  {" x", "%c", "b", 1, " "},
  {" x", " %c", "b", 1, "x"},
  {"", "%c", "b", -1, ""},
  {"hello world", "%[a-z]", "s", 1, "hello"},
  {"hello world", "%[^o]", "s", 1, "hell"},
  {"]a]b", "%[]a]", "s", 1, "]a]"},
  {"a-a-b", "%[a-]", "s", 1, "a-a-"},
  {"z-ab", "%[z-a]", "s", 1, "z-a"},
  {"ab]x", "%[^]x]%s", "ss", 2, "ab|]x"},
  {"-ab", "%[-a]", "s", 1, "-a"},
  {"abcdef", "%3[a-z]%s", "ss", 2, "abc|def"},
  {"acegx", "%[a-c-e-g]", "s", 1, "aceg"},
  {"abc", "%[x]", "s", 0, "#"},
  {"  abc", "%[ a]", "s", 1, "  a"},
  {"", "%[a]", "s", -1, "#"},
  /* Literals and white space. */
  {"5%6", "%d%%%d", "ii", 2, "5|6"},
  {"a%b", "a%%%s", "s", 1, "b"},
  {"y5", "x%d", "i", 0, "-7777"},
  {"", "x%d", "i", -1, "-7777"},
  {" x5", "x%d", "i", 0, "-7777"},
  {"5", "%d,%d", "ii", 1, "5|-7777"},
  {"1\n\t 2", "%d %d", "ii", 2, "1|2"},
  {"1,2", "%d , %d", "ii", 2, "1|2"},
  {"1 ", "%d %d", "ii", 1, "1|-7777"},
  /* Suppression and %n. */
  {"1 2", "%*d %d", "i", 1, "2"},
  {"abc", "%*s%n", "i", 0, "3"},
  {"abc", "%*s%hn", "h", 0, "3"},
  {"  42 ", "%d%n", "ii", 1, "42|4"},
  {"ab", "%n%*c%n%*c%n", "iii", 0, "0|1|2"},
  {"abc", "%s%*n", "s", 1, "abc"},
  {"12 x", "%d %n%d", "iii", 1, "12|3|-7777"},
  /* Positional directives. */
  {"5 6", "%2$d %1$d", "ii", 2, "6|5"},
  {"5 6", "%1$d %1$d", "ii", 2, "6|-7777"},
  {"5 6 7", "%2$d %d %d", "iii", 3, "-7777|5|6"},
  {"5 6", "%2$*d %1$d", "ii", 1, "6|-7777"},
  {"5 abc", "%2$3d %1$s", "si", 2, "abc|5"},
  {"5", "%0$d", "i", -1, "-7777"},
  {"5 a", "%1$d %2$[a", "is", -1, "-7777|#"},
  {"5 a", "%d %1$[a", "i", -1, "5"},
  {"5 a", "%1$d %[a", "is", -1, "-7777|#"},
  {"5", "%1$d %%[", "i", 1, "5"},
  {"5", "%99999999999$d", "i", -1, "-7777"},
  /* Format errors end the call with -1, also after assignments. */
  {"5", "%", "i", -1, "-7777"},
  {"5", "%l", "i", -1, "-7777"},
  {"5", "%5", "i", -1, "-7777"},
  {"5", "%*", "i", -1, "-7777"},
  {"5", "%1$", "i", -1, "-7777"},
  {"5 abc", "%d %[abc", "is", -1, "5|#"},
  {"5", "%d%", "i", -1, "5"},
};

int main(void) {
  run_field_cases(cases, sizeof cases / sizeof cases[0]);

  /* A numeric field may hold 63 characters; 64 are a range error. */
  {
    // The first text is 62 zeros, a 7 at index 62 and a blank, so the field is exactly 63
    // characters long and its value is 7. The terminator at index 64 hides the remaining zeros
    // that memset wrote.
    char digits[80];
    int v = -7777, n = -1;
    memset(digits, '0', 70);
    digits[62] = '7';
    digits[63] = ' ';
    digits[64] = 0;
    // Cleared by hand because a successful call does not reset errno; the check for 0 below would
    // otherwise see an older error.
    errno = 0;
    // %n is not counted in the result, so one assignment is expected although both v and n are
    // written.
    CHECK_INT(1, sscanf(digits, "%d%n", &v, &n));
    CHECK_INT(7, v);
    CHECK_INT(63, n);
    CHECK_INT(0, errno);
    // Overwriting the blank joins the digits into a 64-character field. Its value is only 71,
    // which fits an int, so the ERANGE comes from the length and not from the size of the number.
    digits[63] = '1';
    // Back to the marker value, so that the check after the call shows that the failed conversion
    // stored nothing.
    v = -7777;
    CHECK_INT(0, sscanf(digits, "%d", &v));
    CHECK_INT(ERANGE, errno);
    CHECK_INT(-7777, v);
    // errno still holds ERANGE from the previous call and must be cleared, or the last check would
    // pass whatever the suppressed field does.
    errno = 0;
    CHECK_INT(0, sscanf(digits, "%*d"));
    CHECK_INT(ERANGE, errno);
  }
  return test_end();
}
