// build-flags: -fno-builtin
/* Argument positions: %n$ and *m$, arguments of 4, 8 and 12 bytes, numbers
   beyond the 30th, and the directives the engine abandons. */
#include "harness.h"
#include <errno.h>
#include <stdio.h>
#include <string.h>

static char out[512];

static void check_output(const char *expected, int n) {
  unsigned len = test_len(expected);
  CHECK_INT(len, n);
  CHECK_MEM(expected, len, out, n < 0 ? 0 : (unsigned)n);
  CHECK_INT(0, out[len]);
  CHECK_INT(0x7f, (unsigned char)out[len + 1]);
}

#define RUN(expected, ...)                 \
  do {                                     \
    test_case(#__VA_ARGS__);               \
    memset(out, 0x7f, sizeof out);         \
    check_output(expected, sprintf(out, __VA_ARGS__)); \
  } while (0)

int main(void) {
  RUN("x 7", "%2$s %1$d", 7, "x");
  RUN("   42", "%1$*2$d", 42, 5);
  RUN("42   |", "%1$*2$d|", 42, -5);
  RUN("007", "%1$.*2$d", 7, 3);
  RUN("7", "%1$.*2$d", 7, -3);
  RUN("1 2 3", "%1$d %2$d %d", 1, 2, 3);
  RUN("2 3", "%2$d %d", 1, 2, 3, 4);
  RUN("b a b", "%2$s %1$s %2$s", "a", "b");
  /* A double and a long double take 8 and 12 bytes before later
     arguments; the floating text itself is not checked here. */
  RUN("2.500000|1|c", "%3$f|%1$d|%2$c", 1, 'c', 2.5);
  RUN("1.500000|5", "%1$Lf|%2$d", (long double)1.5, 5);
  RUN("1.500000|5", "%1$f|%2$d", 1.5, 5);
  RUN("9|1.500000", "%2$d|%1$Lf", (long double)1.5, 9);
  RUN("2.000000|7", "%f|%d", 2.0, 7);
  RUN("2.000000|7", "%Lf|%d", (long double)2.0, 7);
  /* Argument 35 with only 1 to 3 named before it: 4 to 34 are ints. */
  RUN("1 2 3 35", "%1$d %2$d %3$d %35$d", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
      12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
      30, 31, 32, 33, 34, 35);
  /* Beyond the table with a double among the later arguments. */
  RUN("33|1.000000|31", "%33$d|%32$f|%31$d", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
      15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
      1.0, 33);
  RUN("1.000000|33", "%32$f|%33$d", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
      15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
      1.0, 33);
  RUN("30 31", "%30$d %31$d", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
      15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
  /* Directives without n$ after one with it go on from there, also
     beyond the table. */
  RUN("30 31 32", "%30$d %d %d", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
      14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
      32);
  RUN("1|32|3", "%d|%32$d|%3$d", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
      14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
      32);
  /* A width from beyond the table. */
  RUN("   ab", "%1$*31$s", "ab", 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
      15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 5);
  /* Argument number 0 abandons the directive; the text resumes at '$'. */
  RUN("$d|5", "%0$d|%d", 5);
  RUN("$d", "%$d", 5);
  RUN("x$s", "x%00$s", "a");
  /* A '*' with digits that no '$' completes takes no argument; the digits
     are the width, and the next directive is not disturbed. */
  RUN("  7|8", "%*3d|%d", 7, 8);
  RUN("7|  8", "%d|%*3d", 7, 8);
  RUN("  7|8", "%1$*3d|%2$d", 7, 8);
  return test_end();
}
