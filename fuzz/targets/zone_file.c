/* Compiled zone files: the input is the file TZ=:fuzz names, below the
   zone directory of the system root. */
#include <stdlib.h>

#include "files.h"
#include "zone_probe.h"

int fuzz_one(const unsigned char *data, unsigned size) {
  fuzz_root();
  fuzz_write("usr/lib/locale/TZ/fuzz", data, size);
  putenv("TZ=:fuzz");
  zone_probe();
  return 0;
}
