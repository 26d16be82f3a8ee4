/* strtod, strtold and atof over the input text; the end pointer must stay
   inside the text. */
#include <stdlib.h>

long double strtold(const char *s, char **end);

int fuzz_one(const unsigned char *data, unsigned size) {
  const char *text = (const char *)data;
  char *end;
  volatile double d;
  volatile long double ld;
  d = strtod(text, &end);
  if (end < text || end > text + size) abort();
  ld = strtold(text, &end);
  if (end < text || end > text + size) abort();
  d = atof(text);
  (void)d;
  (void)ld;
  return 0;
}
