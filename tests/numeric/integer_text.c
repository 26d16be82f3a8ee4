// build-flags: -fno-builtin
/* strtol, strtoul, atoi and atol: values, end pointers and errno for the
   number forms, bases, signs, overflow and text without a number. */
#include "harness.h"
#include <errno.h>
#include <limits.h>
#include <stdlib.h>

// Runs tables of texts through strtol, strtoul, atoi and atol and compares value, end offset and
// errno. Each strtol row is run a second time with a null end pointer, which must change neither
// value nor errno. The expected limits are those of a 32-bit long.
struct strtol_case {
  const char *text;
  int base;
  long value;
  int end;    /* offset of the end pointer */
  int error;  /* errno afterwards; -1: left untouched */
};

// Overflow clamps the value but still consumes every digit, so "2147483648" ends at 10. "0x"
// without a hex digit is just the "0", ending at 1. Where there is no number, the end is the start
// of the text, before any blanks or sign.
static const struct strtol_case strtol_cases[] = {
  {"  -2147483648", 10, LONG_MIN, 13, -1},
  {"2147483647", 10, LONG_MAX, 10, -1},
  {"2147483648", 10, LONG_MAX, 10, ERANGE},
  {"-2147483649", 10, LONG_MIN, 11, ERANGE},
  {"-99999999999x", 10, LONG_MIN, 12, ERANGE},
  {"99999999999999999999 ", 10, LONG_MAX, 20, ERANGE},
  {"0x1A", 0, 26, 4, -1},
  {"017", 0, 15, 3, -1},
  {"0", 0, 0, 1, -1},
  {"0x", 0, 0, 1, -1},
  {"0xg", 0, 0, 1, -1},
  {"0x1f", 16, 31, 4, -1},
  {"0X1F", 16, 31, 4, -1},
  {"1f", 16, 31, 2, -1},
  {"0x", 16, 0, 1, -1},
  {"08", 0, 0, 1, -1},
  {"12", 1, 0, 0, EINVAL},
  {"12", 37, 0, 0, EINVAL},
  {"12", -1, 0, 0, EINVAL},
  {"+-5", 10, 0, 0, -1},
  {"- 5", 10, 0, 0, -1},
  {"", 10, 0, 0, -1},
  {"   ", 10, 0, 0, -1},
  {"abc", 10, 0, 0, -1},
  {"zz", 36, 1295, 2, -1},
  {"Z", 36, 35, 1, -1},
  {"z", 36, 35, 1, -1},
  {"\t\n +42xyz", 10, 42, 6, -1},
  {"-0x10", 0, -16, 5, -1},
  {"777", 8, 511, 3, -1},
  {"778", 8, 63, 2, -1},
  {"1010", 2, 10, 4, -1},
  {"7fffffff", 16, LONG_MAX, 8, -1},
  {"80000000", 16, LONG_MAX, 8, ERANGE},
  {"-80000000", 16, LONG_MIN, 9, -1},
  {"-80000001", 16, LONG_MIN, 9, ERANGE},
};

struct strtoul_case {
  const char *text;
  int base;
  unsigned long value;
  int end;
  int error;
};

// A minus sign negates modulo 2^32 without an error: "-4294967295" gives 1. Only a magnitude above
// 4294967295 is ERANGE.
static const struct strtoul_case strtoul_cases[] = {
  {"4294967295", 10, 4294967295UL, 10, -1},
  {"4294967296", 10, 4294967295UL, 10, ERANGE},
  {"-1", 10, 4294967295UL, 2, -1},
  {"-4294967295", 10, 1, 11, -1},
  {"ffffffff", 16, 4294967295UL, 8, -1},
  {"1ffffffff", 16, 4294967295UL, 9, ERANGE},
  {"0x10", 0, 16, 4, -1},
  {"  12abc", 10, 12, 4, -1},
  {"x", 10, 0, 0, -1},
  {"5", 40, 0, 0, EINVAL},
};

struct atoi_case {
  const char *text;
  int value;
};

// Unlike strtol, these wrap instead of clamping: 4294967297 is 2^32 + 1 and gives 1.
static const struct atoi_case atoi_cases[] = {
  {" +12abc", 12},
  {"abc", 0},
  {"2147483648", -2147483647 - 1},
  {"-2147483648", -2147483647 - 1},
  {"4294967297", 1},
  {"\t-7", -7},
  {"- 7", 0},
  {"0x10", 0},
  {"", 0},
};

int main(void) {
  unsigned i;
  for (i = 0; i < sizeof strtol_cases / sizeof strtol_cases[0]; i++) {
    const struct strtol_case *t = &strtol_cases[i];
    // An invalid start value shows whether the end pointer is stored even when nothing is
    // converted or the base is rejected.
    char *end = (char *)1;
    test_case(t->text);
    // -1 is neither of the error codes expected here, so finding it afterwards proves that errno
    // was not written, not even with 0.
    errno = -1;
    CHECK_INT(t->value, strtol(t->text, &end, t->base));
    CHECK_INT(t->end, end - t->text);
    CHECK_INT(t->error, errno);
    errno = -1;
    CHECK_INT(t->value, strtol(t->text, 0, t->base));
    CHECK_INT(t->error, errno);
  }
  for (i = 0; i < sizeof strtoul_cases / sizeof strtoul_cases[0]; i++) {
    const struct strtoul_case *t = &strtoul_cases[i];
    char *end = (char *)1;
    test_case(t->text);
    errno = -1;
    CHECK_INT(t->value, strtoul(t->text, &end, t->base));
    CHECK_INT(t->end, end - t->text);
    CHECK_INT(t->error, errno);
  }
  for (i = 0; i < sizeof atoi_cases / sizeof atoi_cases[0]; i++) {
    test_case(atoi_cases[i].text);
    errno = -1;
    CHECK_INT(atoi_cases[i].value, atoi(atoi_cases[i].text));
    CHECK_INT(atoi_cases[i].value, atol(atoi_cases[i].text));
    CHECK_INT(-1, errno);
  }
  return test_end();
}
