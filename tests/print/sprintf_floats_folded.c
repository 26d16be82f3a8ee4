// build-flags: -O2
/* The rows of float_rows.h built at -O2 without -fno-builtin: the compiler
   front must leave the floating conversions to the library. */
#include "harness.h"
#include <string.h>

#include "float_rows.h"

static void check_row(const char *expected, const char *out, int count) {
  test_case(expected);
  CHECK_STR(expected, out);
  CHECK_INT(strlen(expected), count);
  test_case(0);
}

int main(void) {
  char out[256];
  float_rows(out);
  return test_end();
}
