// build-flags: -fno-builtin
// memcheck: skip (valgrind computes x87 long doubles in double precision)
/* The long double digit engine (_abi_ecvtl, _abi_fcvtl, _gcvtl) against a
   table of results taken from its first, column-by-column form: values over
   the whole exponent range, subnormals, unnormals and decimal rounding
   edges, with precisions around the 20 exact and 28 held digits. */
#include "harness.h"
#include "float/long_double_words.h"

char *_abi_ecvtl(long double, int, int *, int *);
char *_abi_fcvtl(long double, int, int *, int *);
char *_gcvtl(long double, int, char *);

struct row {
  unsigned low, high, se;
  char mode;
  int ndigit;
  const char *result;
  int decpt, sign;
};

static const struct row rows[] = {
#include "long_double_table.h"
};

int main(void) {
  unsigned i;
  char buf[128];
  for (i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    const struct row *r = &rows[i];
    long double v = from_words(r->low, r->high, r->se);
    int decpt = -99999, sign = -1;
    test_case(r->result);
    if (r->mode == 'g') {
      CHECK_STR(r->result, _gcvtl(v, r->ndigit, buf));
      continue;
    }
    CHECK_STR(r->result, r->mode == 'e' ? _abi_ecvtl(v, r->ndigit, &decpt, &sign)
                                        : _abi_fcvtl(v, r->ndigit, &decpt, &sign));
    CHECK_INT(r->decpt, decpt);
    CHECK_INT(r->sign, sign);
  }
  return test_end();
}
