/* A table fixture for sscanf: each case names its input, its format, the
   kinds of its (up to four) pointer arguments, the expected result and the
   expected contents of every argument afterwards, rendered as text and
   joined by '|' (an argument the call did not store keeps its sentinel:
   -7777 for numbers, '#' bytes for buffers). */
#include <stdio.h>
#include <string.h>

#include "harness.h"

struct field_case {
  const char *input;
  const char *format;
  const char *kinds; /* per argument: i int, h short, s string, b bytes */
  int result;
  const char *values;
};

union field_slot {
  int i;
  short h;
  char b[24];
};

static void render(char *out, const char *kinds, union field_slot *slots) {
  unsigned k;
  out[0] = 0;
  for (k = 0; kinds[k]; k++) {
    char *end = out + strlen(out);
    if (k) *end++ = '|';
    switch (kinds[k]) {
      case 'i': sprintf(end, "%d", slots[k].i); break;
      case 'h': sprintf(end, "%d", slots[k].h); break;
      case 's': sprintf(end, "%.20s", slots[k].b); break;
      case 'b': {
        unsigned n = 0;
        while (n < sizeof slots[k].b && slots[k].b[n] != '#') n++;
        memcpy(end, slots[k].b, n);
        end[n] = 0;
        break;
      }
    }
  }
}

static void reset(union field_slot *slots, const char *kinds) {
  unsigned k;
  for (k = 0; k < 4; k++) {
    memset(slots[k].b, '#', sizeof slots[k].b);
    if (kinds[k] == 's') slots[k].b[1] = 0;
    else if (kinds[k] == 'i') slots[k].i = -7777;
    else if (kinds[k] == 'h') slots[k].h = -7777;
    if (!kinds[k]) break;
  }
}

static void run_field_cases(const struct field_case *cases, unsigned n) {
  unsigned i;
  for (i = 0; i < n; i++) {
    const struct field_case *c = &cases[i];
    union field_slot slots[4];
    char got[128];
    int r;
    test_case(c->format);
    reset(slots, c->kinds);
    r = sscanf(c->input, c->format, &slots[0], &slots[1], &slots[2], &slots[3]);
    CHECK_INT(c->result, r);
    render(got, c->kinds, slots);
    CHECK_STR(c->values, got);
  }
  test_case(0);
}
