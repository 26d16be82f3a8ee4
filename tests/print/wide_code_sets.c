// build-flags: -fno-builtin
/* C and S when the character table describes wide code sets: a character
   may take up to 256 bytes (a single-shift byte and a width of 255), and
   the engine stores every byte wctomb gives, in any width, with the usual
   field width and precision. */
#include "harness.h"
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char out[4096];
static char expected[4096];

static void set_table(unsigned char w1, unsigned char w2, unsigned char w3,
                      unsigned char max) {
  __ctype[514] = w1;
  __ctype[515] = w2;
  __ctype[516] = w3;
  __ctype[520] = max;
}

/* Appends the multibyte form of wc to expected at *at. */
static void expect_char(unsigned *at, int wc) {
  int n = wctomb(expected + *at, wc);
  CHECK(n > 0);
  if (n > 0) *at += (unsigned)n;
}

static void expect_blanks(unsigned *at, unsigned n) {
  memset(expected + *at, ' ', n);
  *at += n;
}

static void check_output(unsigned len, int n) {
  CHECK_INT(len, n);
  CHECK_MEM(expected, len, out, n < 0 ? 0 : (unsigned)n);
  CHECK_INT(0, out[len]);
  CHECK_INT(0x7f, (unsigned char)out[len + 1]);
}

struct width_case {
  const char *name;
  unsigned char w1, w2, w3;
};

static const struct width_case widths[] = {
  {"twelve bytes after SS2", 2, 12, 2},
  {"forty bytes after SS3", 2, 1, 40},
  {"the widest code sets 2 and 3", 2, 255, 255},
};

int main(void) {
  unsigned i;
  for (i = 0; i < sizeof widths / sizeof widths[0]; i++) {
    const struct width_case *w = &widths[i];
    /* One character of each supplementary code set, then an ASCII one. */
    const int wide[] = {0x10000031, 0x20001821, 0x30001222, 'A', 0};
    unsigned len, first;
    test_case(w->name);
    set_table(w->w1, w->w2, w->w3, 255);

    /* C: the whole character is the body, and its bytes count. */
    memset(out, 0x7f, sizeof out);
    len = 0;
    expect_char(&len, 0x20001821);
    CHECK_INT(1 + w->w3, len);
    check_output(len, sprintf(out, "%C", 0x20001821));

    /* C in a field wider than the character. */
    memset(out, 0x7f, sizeof out);
    len = 0;
    expect_blanks(&len, 3);
    expect_char(&len, 0x10000031);
    expect_char(&len, '|');
    {
      char format[16];
      sprintf(format, "%%%uC|", 3 + 1 + w->w2);
      check_output(len, sprintf(out, format, 0x10000031));
    }

    /* S: every character, right-justified in a field of the total plus 2. */
    memset(out, 0x7f, sizeof out);
    len = 0;
    expect_blanks(&len, 2);
    first = len;
    expect_char(&len, wide[0]);
    expect_char(&len, wide[1]);
    expect_char(&len, wide[2]);
    expect_char(&len, wide[3]);
    {
      char format[16];
      sprintf(format, "%%%uS", len - first + 2);
      check_output(len, sprintf(out, format, wide));
    }

    /* S with a precision that ends inside the second character stores the
       first only, left-justified in a field of its length plus 4. */
    memset(out, 0x7f, sizeof out);
    len = 0;
    expect_char(&len, wide[0]);
    expect_blanks(&len, 4);
    {
      char format[24];
      sprintf(format, "%%-%u.%uS", (1 + w->w2) + 4, (1 + w->w2) + w->w3);
      check_output(len, sprintf(out, format, wide));
    }
  }
  set_table(1, 0, 0, 1);
  return test_end();
}
