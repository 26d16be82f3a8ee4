// build-flags: -fno-builtin
/* strtold is a weak name: a program that defines its own replaces only that
   name, and the scan engine's long double fields still convert through the
   library's _strtold. */
#include <stdio.h>
#include <stdlib.h>

#include "harness.h"

static int own_calls;

long double strtold(const char *s, char **end) {
  (void)s;
  (void)end;
  own_calls++;
  return 42;
}

int main(void) {
  long double v = 0;
  char *end = 0;
  const char *text = "2.5e3x";
  test_case("the scan engine keeps the library's conversion");
  CHECK_INT(1, sscanf("1.25", "%Lf", &v));
  CHECK(v == 1.25L);
  CHECK_INT(0, own_calls);
  test_case("the strong name is the library's");
  CHECK(_strtold(text, &end) == 2500.0L);
  CHECK(end == text + 5);
  test_case("the plain name is the program's");
  CHECK(strtold(text, &end) == 42.0L);
  CHECK_INT(1, own_calls);
  return test_end();
}
