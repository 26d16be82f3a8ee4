/* strtol and strtoul over the input text in every base the calls take,
   with the end pointer checked to stay inside the text. */
#include <stdlib.h>

int fuzz_one(const unsigned char *data, unsigned size) {
  const char *text = (const char *)data;
  static const int bases[] = {0, 2, 8, 10, 16, 36, 1, 37, -1};
  unsigned i;
  for (i = 0; i < sizeof bases / sizeof bases[0]; i++) {
    char *end;
    strtol(text, &end, bases[i]);
    if (end < text || end > text + size) abort();
    strtoul(text, &end, bases[i]);
    if (end < text || end > text + size) abort();
  }
  return 0;
}
