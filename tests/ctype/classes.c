// build-flags: -fno-builtin
/* Every predicate and converter, as a function and as a macro, for EOF and
   every byte value, against the class bytes of the C locale written out as
   ranges. */
#include <ctype.h>
#include <stdlib.h>

#include "harness.h"

#ifndef EOF
#define EOF (-1)
#endif

struct range {
  int lo, hi;
  // The sum of the masks that main tests: '7' carries 0x84, decimal digit 0x04 plus hexadecimal
  // digit 0x80, and a tab 0x28, control 0x20 plus white space 0x08.
  unsigned char bits;
};

// The ranges run from 0x00 to 0xff without gap or overlap, so the first match is the only one and
// EOF matches none.
static const struct range c_locale[] = {
    {0x00, 0x08, 0x20}, {0x09, 0x0d, 0x28}, {0x0e, 0x1f, 0x20}, {0x20, 0x20, 0x48},
    {0x21, 0x2f, 0x10}, {0x30, 0x39, 0x84}, {0x3a, 0x40, 0x10}, {0x41, 0x46, 0x81},
    {0x47, 0x5a, 0x01}, {0x5b, 0x60, 0x10}, {0x61, 0x66, 0x82}, {0x67, 0x7a, 0x02},
    {0x7b, 0x7e, 0x10}, {0x7f, 0x7f, 0x20}, {0x80, 0xff, 0x00},
};

static unsigned char expected_class(int c) {
  unsigned i;
  for (i = 0; i < sizeof c_locale / sizeof c_locale[0]; i++)
    if (c_locale[i].lo <= c && c <= c_locale[i].hi) return c_locale[i].bits;
  return 0; /* EOF */
}

// The result of the unchecked _toupper and _tolower alike: both swap the case of a letter
// whichever way it was, leave other bytes below 0x80 alone and give 0 for EOF and 0x80 up.
static int expected_conv(int c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 'a' && c <= 'z') return c - 32;
  return c >= 0 && c < 0x80 ? c : 0;
}

/* Function and macro forms side by side. The function is called through
   a pointer the compiler cannot see through, so that its knowledge of the
   standard predicates (which need only return non-zero) stays out. */
typedef int (*predicate)(int);
// Takes bits and c from the caller's scope. In (f) the name has no parenthesis after it, so a
// function-like macro is not expanded and the function is taken; f(c) uses the macro. Both must
// return the masked bits themselves, not just non-zero.
#define BOTH(f, mask)                                   \
  do {                                                  \
    predicate volatile fn = (f);                        \
    CHECK_INT(bits & (mask), fn(c));                    \
    CHECK_INT(bits & (mask), f(c));                     \
  } while (0)
#define FUNCTION(f) (*(predicate volatile *)&(predicate){(f)})

int main(void) {
  int c;
  for (c = EOF; c <= 255; c++) {
    unsigned char bits = expected_class(c);
    int conv = expected_conv(c);
    char name[8] = "c=0x..";
    // The mask keeps the index within the digit string for EOF too; 0x41 gives '4' and '1'.
    name[4] = "0123456789abcdef"[(c & 0xff) >> 4];
    name[5] = "0123456789abcdef"[c & 15];
    test_case(c == EOF ? "EOF" : name);
    // The table starts with the slot for EOF, hence the shift by one.
    CHECK_INT(bits, __ctype[c + 1]);
    BOTH(isupper, 0x01);
    BOTH(islower, 0x02);
    BOTH(isalpha, 0x03);
    BOTH(isdigit, 0x04);
    BOTH(isalnum, 0x07);
    BOTH(isxdigit, 0x80);
    BOTH(isspace, 0x08);
    BOTH(ispunct, 0x10);
    BOTH(iscntrl, 0x20);
    BOTH(isgraph, 0x17);
    // The isgraph mask 0x17 plus 0x40, a bit that only the space character has.
    BOTH(isprint, 0x57);
    CHECK_INT(conv, FUNCTION(_toupper)(c));
    CHECK_INT(conv, FUNCTION(_tolower)(c));
    CHECK_INT(conv, _toupper(c));
    // Unlike _toupper, toupper hands back c itself when it is no lower-case letter, so EOF stays
    // -1 and 0xe4 stays 0xe4.
    CHECK_INT((bits & 0x02) ? conv : c, FUNCTION(toupper)(c));
    CHECK_INT((bits & 0x01) ? conv : c, FUNCTION(tolower)(c));
  }
  test_case("examples");
  CHECK_INT(0x80, isxdigit('a'));
  CHECK_INT(0x40, isprint(' '));
  CHECK_INT(0, isgraph(' '));
  CHECK_INT(0x04, isalnum('7'));
  CHECK_INT(EOF, FUNCTION(toupper)(EOF));
  CHECK_INT(EOF, FUNCTION(tolower)(EOF));
  CHECK_INT(0xe4, FUNCTION(toupper)(0xe4));
  CHECK_INT(0, _toupper(0xe4));
  CHECK_INT('a', _toupper('A'));
  CHECK_INT('A', _tolower('a'));

  test_case("isascii and toascii take any int");
  {
    // toascii keeps the low seven bits: 0x1c1 becomes 0x41 and -128 becomes 0.
    static const struct { int c, ascii, to; } cases[] = {
        {-1, 0, 127}, {0, 1, 0}, {127, 1, 127}, {128, 0, 0}, {0x1c1, 0, 0x41},
        {0x7fffffff, 0, 127}, {-128, 0, 0},
    };
    unsigned i;
    for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
      CHECK_INT(cases[i].ascii, FUNCTION(isascii)(cases[i].c));
      CHECK_INT(cases[i].ascii, isascii(cases[i].c));
      CHECK_INT(cases[i].ascii, _isascii(cases[i].c));
      CHECK_INT(cases[i].to, FUNCTION(toascii)(cases[i].c));
      CHECK_INT(cases[i].to, toascii(cases[i].c));
      CHECK_INT(cases[i].to, _toascii(cases[i].c));
    }
  }

  test_case("code-set bytes and MB_CUR_MAX");
  {
    static const unsigned char code_set[7] = {1, 0, 0, 1, 0, 0, 1};
    // 257 class bytes and 257 conversion bytes, each with a slot for EOF, come first; 514 is the
    // index just after them.
    CHECK_MEM(code_set, 7, __ctype + 514, 7);
    CHECK_INT(0, __ctype[257]);
    CHECK_INT(1, MB_CUR_MAX);
  }
  return test_end();
}
