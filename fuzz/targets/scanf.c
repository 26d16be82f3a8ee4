/* The scan engine: the input's first part is the format, the second the
   text, read by sscanf and by fscanf from a file. Every argument points at
   one scratch area large enough for anything the text can fill (four bytes
   for each of its characters, as wide conversions store them, and room
   for a long double); formats that would take arguments beyond those
   passed are skipped (see arguments.h). */
#include <stdio.h>
#include <stdlib.h>

#include "arguments.h"
#include "files.h"

int fuzz_one(const unsigned char *data, unsigned size) {
  struct fuzz_part parts[2];
  char *format, *text;
  void *w;
  FILE *in;
  fuzz_split(data, size, parts, 2);
  format = fuzz_text(parts[0]);
  if (!fuzz_bounded(format)) return 0;
  text = fuzz_text(parts[1]);
  w = calloc(4 * parts[1].size + 64, 1);
  if (!w) return 3;
  sscanf(text, format, FUZZ_WORDS(w));
  fuzz_write("scan.in", parts[1].data, parts[1].size);
  in = fopen(FUZZ_ROOT "/scan.in", "r");
  if (!in) return 3;
  fscanf(in, format, FUZZ_WORDS(w));
  fclose(in);
  free(w);
  return 0;
}
