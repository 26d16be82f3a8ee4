// build-flags: -fno-builtin
/* _ptod against a generated table from an independent model of its limb
   arithmetic (ptod_model.py): every result bit for bit, and ERANGE. */
#include "harness.h"
#include <errno.h>

double _ptod(int hi, int lo, int nlo, int exp10, int neg);

struct row {
  int hi, lo, nlo, exp10, neg;
  unsigned long long bits;
  int erange;
};

static const struct row rows[] = {
#include "ptod_table.h"
};

int main(void) {
  unsigned i;
  for (i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    union { double d; unsigned long long b; } r;
    errno = 0;
    r.d = _ptod(rows[i].hi, rows[i].lo, rows[i].nlo, rows[i].exp10, rows[i].neg);
    CHECK_INT(rows[i].bits, r.b);
    CHECK_INT(rows[i].erange ? 34 : 0, errno);
  }
  return test_end();
}
