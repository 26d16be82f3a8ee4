/* The printf engine over the input as a format: sprintf into a large
   buffer and fprintf to a stream on /dev/null, with 80 arguments that are
   all the same word. That word is the address of a zeroed scratch area low
   in memory, so it is a valid string, wide string and %n pointer, and
   small enough as an int for '*' widths to stay bounded. Formats whose
   output the caller could not bound (a width or precision over four digits,
   an argument number or a directive count beyond the arguments, a '$'
   whose number is an argument's value) are skipped: the engine does not check them by design. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { arguments = 80, scratch_size = 1 << 16 };

static char out[8 << 20];

static unsigned long scratch_word(void) {
  /* The old i386 mmap call, asked for a fixed address that replaces
     nothing (MAP_FIXED_NOREPLACE). */
  unsigned long args[6] = {0x10000, scratch_size, 3, 0x22 | 0x100000,
                           (unsigned long)-1, 0};
  long area;
  __asm__ volatile("int $0x80" : "=a"(area) : "a"(90), "b"(args) : "memory");
  if (area < 0 && area > -4096) _exit(3);
  return (unsigned long)area;
}

static int bounded(const char *f) {
  unsigned digits = 0, directives = 0;
  unsigned long number = 0, highest = 0;
  for (; *f; f++) {
    if (*f >= '0' && *f <= '9') {
      if (++digits > 4) return 0;
      number = number * 10 + (unsigned)(*f - '0');
      continue;
    }
    /* A '$' after a '*' takes the star's argument as the number. */
    if (*f == '$' && (digits == 0 || number > arguments / 2)) return 0;
    if (*f == '$' && number > highest) highest = number;
    if (*f == '%' || *f == '*') directives++;
    digits = 0;
    number = 0;
  }
  /* After a '$' the directives without one go on from its argument. */
  return highest + directives < arguments - 4;
}

int fuzz_one(const unsigned char *data, unsigned size) {
  const char *format = (const char *)data;
  unsigned long w;
  FILE *sink;
  (void)size;
  if (!bounded(format)) return 0;
  w = scratch_word();
#define W10 w, w, w, w, w, w, w, w, w, w
  sprintf(out, format, W10, W10, W10, W10, W10, W10, W10, W10);
  sink = fopen("/dev/null", "w");
  if (sink) {
    fprintf(sink, format, W10, W10, W10, W10, W10, W10, W10, W10);
    fclose(sink);
  }
#undef W10
  return 0;
}
