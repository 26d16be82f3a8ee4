/* The printf engine's number conversions over any argument values: the
   input's first part is the format, the second the argument words
   themselves (80 of them, zero where the input stops), so every double and
   long double bit pattern reaches the floating conversions, unnormal and
   pseudo-denormal long doubles among them. Formats that take a pointer
   (%s, %S, %n) or a '*' width are skipped, since the words are no valid
   pointers or bounded widths. */
#include <stdio.h>
#include <string.h>

#include "arguments.h"
#include "files.h"

static char out[4 << 20];

static int numbers_only(const char *f) {
  for (; *f; f++)
    if (*f == 's' || *f == 'S' || *f == 'n' || *f == '*') return 0;
  return 1;
}

int fuzz_one(const unsigned char *data, unsigned size) {
  struct fuzz_part parts[2];
  unsigned long v[fuzz_arguments];
  char *format;
  fuzz_split(data, size, parts, 2);
  format = fuzz_text(parts[0]);
  if (!fuzz_bounded(format) || !numbers_only(format)) return 0;
  memset(v, 0, sizeof v);
  memcpy(v, parts[1].data, parts[1].size < sizeof v ? parts[1].size : sizeof v);
#define V10(i) v[i], v[i + 1], v[i + 2], v[i + 3], v[i + 4], v[i + 5], \
               v[i + 6], v[i + 7], v[i + 8], v[i + 9]
  sprintf(out, format, V10(0), V10(10), V10(20), V10(30), V10(40), V10(50),
          V10(60), V10(70));
#undef V10
  return 0;
}
