/* The printf engine over the input as a format: sprintf into a large
   buffer and fprintf to a stream on /dev/null. Every argument is the same
   word: the address of a zeroed scratch area low in memory, so it is a
   valid string, wide string and %n pointer, and small enough as an int for
   '*' widths to stay bounded (formats the engine cannot bound are skipped,
   see arguments.h). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "arguments.h"

enum { scratch_size = 1 << 16 };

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

int fuzz_one(const unsigned char *data, unsigned size) {
  const char *format = (const char *)data;
  unsigned long w;
  FILE *sink;
  (void)size;
  if (!fuzz_bounded(format)) return 0;
  w = scratch_word();
  sprintf(out, format, FUZZ_WORDS(w));
  sink = fopen("/dev/null", "w");
  if (sink) {
    fprintf(sink, format, FUZZ_WORDS(w));
    fclose(sink);
  }
  return 0;
}
