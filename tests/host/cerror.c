/* _cerror, reached by a jump: ERESTART (91) is reported as EINTR, every
   other number as itself, and the entry's caller gets -1. */
// build-sources: cerror_stub.S
#include "harness.h"
#include <errno.h>

int fail_with(int number);

int main(void) {
  static const struct {
    const char *name;
    int number, expected;
  } cases[] = {
      {"ERESTART becomes EINTR", 91, EINTR},
      {"EACCES stays", EACCES, EACCES},
      {"EINTR stays", EINTR, EINTR},
      {"ERANGE stays", ERANGE, ERANGE},
      {"90 stays", 90, 90},
      {"92 stays", 92, 92},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].name);
    errno = 0;
    CHECK_INT(-1, fail_with(cases[i].number));
    CHECK_INT(cases[i].expected, errno);
  }
  return test_end();
}
