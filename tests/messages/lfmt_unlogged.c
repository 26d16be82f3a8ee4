/* lfmt when the console log cannot be opened: the message is printed, the
   result is -2, and every later call tries the device again. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <pfmt.h>
#include <stdio.h>

#include "scratch_root.h"

int main(void) {
  char got[256];
  FILE *out;
  int i;
  scratch_root_install();
  scratch_device("root/dev/conslog", "dir");
  out = fopen("out", "w");
  CHECK(out != NULL);
  for (i = 0; i < 2; i++) {
    test_case(i ? "second call" : "first call");
    errno = 0;
    CHECK_INT(-2, lfmt(out, MM_INFO, "c:1:text %d\n", i));
    CHECK_INT(EISDIR, errno);
  }
  fclose(out);
  scratch_read("out", got, sizeof got);
  CHECK_STR("INFO: text 0\nINFO: text 1\n", got);
  return test_end();
}
