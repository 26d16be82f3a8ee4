/* Message catalogues: the input's first part is the catalogue fuzzcat of
   the locale "fz", the second a message id for gettxt. Every message
   number the file could name is looked up through __gtxt and gettxt. */
#include <locale.h>
#include <nl_types.h>
#include <stdio.h>
#include <string.h>

#include "files.h"

int fuzz_one(const unsigned char *data, unsigned size) {
  struct fuzz_part parts[2];
  volatile unsigned sum = 0;
  char id[32];
  int n;
  fuzz_root();
  fuzz_split(data, size, parts, 2);
  fuzz_write("usr/lib/locale/fz/LC_MESSAGES/fuzzcat", parts[0].data, parts[0].size);
  setlocale(LC_MESSAGES, "fz");
  sum += strlen(gettxt(fuzz_text(parts[1]), "default"));
  for (n = -1; n < 40; n++) {
    sum += strlen(__gtxt("fuzzcat", n, "default"));
    sprintf(id, "fuzzcat:%d", n);
    sum += strlen(gettxt(id, "default"));
  }
  sum += strlen(__gtxt("fuzzcat", 2147483647, "default"));
  (void)sum;
  return 0;
}
