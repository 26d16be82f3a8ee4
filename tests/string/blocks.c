// build-flags: -fno-builtin
/* The library's block and string routines, in the form this processor
   selects, against plain byte loops at every size and alignment. */
#include <string.h>

#include "string/block_checks.h"

static size_type lib_strlen(const char *s) { return strlen(s); }

int main(void) {
  static const struct block_ops lib = {
      "library", memcpy, memmove, memset, memcmp, memchr, lib_strlen, strchr, strcmp};
  run_block_checks(&lib);
  return test_end();
}
