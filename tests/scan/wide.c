// build-flags: -fno-builtin
/* %C and %S: multibyte characters of the code sets the character table
   describes, stored as wchar_t; invalid sequences end the field. */
#include <stdio.h>
#include <stdlib.h>

#include "harness.h"

extern unsigned char __ctype[];

static void code_sets(int w1, int w2, int w3, int max) {
  __ctype[514] = (unsigned char)w1;
  __ctype[515] = (unsigned char)w2;
  __ctype[516] = (unsigned char)w3;
  __ctype[520] = (unsigned char)max;
}

struct wide_case {
  const char *table; /* "euc": W1=2 W2=1 W3=2 M=3; "euc no cs2": W2=0; "single" */
  const char *input;
  const char *format; /* a wide field into w, then %s into rest */
  int result;
  wchar_t w[4];       /* up to the first 0 */
  const char *rest;
};

static const struct wide_case cases[] = {
  {"euc", "\xa4\xa2\x8e\xb1\x8f\xb0\xa1 x", "%S%s", 2,
   {0x30001222, 0x10000031, 0x20001821, 0}, "x"},
  {"euc", "\xa4\xa2z", "%C%s", 2, {0x30001222, 0}, "z"},
  {"euc", "ab\xa4\xa2", "%2C%s", 2, {'a', 'b', 0}, "\xa4\xa2"},
  {"euc", "  ab cd", "%S%s", 2, {'a', 'b', 0}, "cd"},
  {"euc", "\xa4\xa2\xa4\xa3", "%1S%s", 2, {0x30001222, 0}, "\xa4\xa3"},
  {"euc", "a\xa4\x41", "%S%s", 2, {'a', 0}, "A"},
  {"euc", "\xa4\x41", "%S%s", 0, {0}, ""},
  {"euc", "\xa4", "%S%s", 0, {0}, ""},
  {"euc", "\x85\x9f", "%S%s", 1, {0x85, 0x9f, 0}, ""},
  {"euc", "", "%S%s", -1, {0}, ""},
  {"euc", "", "%C%s", -1, {0}, ""},
  {"euc no cs2", "a\x8ex", "%S%s", 2, {'a', 0}, "\x8ex"},
  {"single", "\xa4\xa2", "%S%s", 1, {0xa4, 0xa2, 0}, ""},
};

static void table(void) {
  unsigned i, k;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    const struct wide_case *c = &cases[i];
    wchar_t w[8];
    char rest[16] = "";
    int r;
    if (c->table[0] == 's') code_sets(1, 0, 0, 1);
    else code_sets(2, c->table[3] ? 0 : 1, 2, 3);
    for (k = 0; k < 8; k++) w[k] = 0x7777;
    if (c->format[1] == 'C' || c->format[2] == 'C') w[0] = 0; /* %C stores no 0 */
    test_case(c->input);
    r = sscanf(c->input, c->format, w, rest);
    CHECK_INT(c->result, r);
    for (k = 0; c->w[k]; k++) CHECK_INT(c->w[k], w[k]);
    if (c->result > 0 && c->format[1] == 'S') CHECK_INT(0, w[k]);
    if (c->result > 0 && c->format[2] == 'S') CHECK_INT(0, w[k]);
    CHECK_STR(c->rest, rest);
  }
  test_case(0);
}

int main(void) {
  int n = -1;
  table();
  /* %n counts bytes, not characters. */
  code_sets(2, 1, 2, 3);
  CHECK_INT(0, sscanf("\xa4\xa2\x8e\xb1 ", "%*S%n", &n));
  CHECK_INT(4, n);
  code_sets(1, 0, 0, 1);
  return test_end();
}
