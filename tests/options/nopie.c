// build-flags: -fno-pie -no-pie
/* A program built without PIC holds its own copies of the option state and
   the message label (copy relocations); the library must use those. */
#include "harness.h"
#include <pfmt.h>
#include <unistd.h>

extern char __executable_start[], _end[];

static int in_program(const void *p) {
  return (const char *)p >= __executable_start && (const char *)p < _end;
}

int main(void) {
  char *argv[] = {"prog", "-a", "-b", "x", "-c", "y", 0};
  test_case("the copies are the program's");
  CHECK(in_program(&optind));
  CHECK(in_program(&optarg));
  CHECK(in_program(&_sp));
  CHECK(in_program(__pfmt_label));

  test_case("the library reads and writes the program's copies");
  optind = 2; /* skip "-a" by hand */
  CHECK_INT('b', getopt(6, argv, "ab:c:"));
  CHECK_STR("x", optarg);
  CHECK_INT(4, optind);
  opterr = 0;
  CHECK_INT('?', getopt(6, argv, "ab:"));
  CHECK_INT('c', optopt);
  CHECK_INT(5, optind);

  setlabel("UX:copy");
  CHECK_STR("UX:copy", __pfmt_label);
  __pfmt_label[0] = 0;
  CHECK_INT(0, pfmt(0, MM_ERROR, "x:1:t"));
  return test_end();
}
