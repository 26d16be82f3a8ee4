/* TZ rule strings: the input is the value of TZ. */
#include <stdlib.h>
#include <string.h>

#include "zone_probe.h"

int fuzz_one(const unsigned char *data, unsigned size) {
  char *setting = malloc(size + 4);
  if (!setting) return 3;
  strcpy(setting, "TZ=");
  memcpy(setting + 3, data, size + 1);
  putenv(setting);
  zone_probe();
  return 0;
}
