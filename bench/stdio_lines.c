// bench-args: stdio-200m.txt /dev/null
// bench-icount-args: stdio-20m.txt /dev/null
// bench-setup: [ -f stdio-200m.txt ] || { yes "$(printf %079d 0)" | head -c 209715200 > stdio-200m.txt; head -c 20971520 stdio-200m.txt > stdio-20m.txt; }
/* Copies a file of 80-byte lines a line at a time with fgets and fputs. */
#include <stdio.h>

int main(int argc, char **argv) {
  FILE *in, *out;
  char line[256];
  if (argc < 3 || !(in = fopen(argv[1], "r")) || !(out = fopen(argv[2], "w"))) return 2;
  while (fgets(line, sizeof line, in)) fputs(line, out);
  return ferror(in) || fclose(out) != 0;
}
