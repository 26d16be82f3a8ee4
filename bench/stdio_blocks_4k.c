// bench-args: stdio-200m.txt /dev/null
// bench-icount-args: stdio-20m.txt /dev/null
// bench-setup: [ -f stdio-200m.txt ] || { yes "$(printf %079d 0)" | head -c 209715200 > stdio-200m.txt; head -c 20971520 stdio-200m.txt > stdio-20m.txt; }
/* Copies a file in blocks of 4 KiB with fread and fwrite. */
#include <stdio.h>

int main(int argc, char **argv) {
  FILE *in, *out;
  static char block[4096];
  size_t n;
  if (argc < 3 || !(in = fopen(argv[1], "r")) || !(out = fopen(argv[2], "w"))) return 2;
  while ((n = fread(block, 1, sizeof block, in)) > 0) fwrite(block, 1, n, out);
  return ferror(in) || fclose(out) != 0;
}
