// build-flags: -fno-builtin -no-pie
/* With a compilation mode other than 0 (this program's own _lib_version,
   which the library reads in place of its own): %E, %F and %G assign a
   float, and a blank no longer continues an exponent. */
#include <stdio.h>
#include <string.h>

#include "harness.h"

const int _lib_version = 1;

int main(void) {
  union {
    float f;
    double d;
    unsigned char bytes[8];
  } v;
  char rest[8] = "";
  static const char *const formats[] = {"%E", "%F", "%G"};
  unsigned i;
  for (i = 0; i < 3; i++) {
    test_case(formats[i]);
    memset(v.bytes, 0x5a, sizeof v.bytes);
    CHECK_INT(1, sscanf("2.5", formats[i], &v));
    CHECK(v.f == 2.5f);
    CHECK_INT(0x5a, v.bytes[4]); /* nothing beyond the float */
  }
  test_case(0);
  CHECK_INT(2, sscanf("1e 5x", "%lf%s", &v.d, rest));
  CHECK(v.d == 1.0);
  CHECK_STR("e", rest);
  return test_end();
}
