// bench-args: 10000000
// bench-icount-args: 1000000
/* strtol of decimal and hexadecimal numbers, half each. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  long n = argc > 1 ? atol(argv[1]) : 10000000;
  static char text[1024][16];
  unsigned long sum = 0;
  long i;
  for (i = 0; i < 1024; i++) {
    unsigned v = (unsigned)i * 2654435761u >> (i & 15);
    // Odd rows are shifted by at least 1, so their hexadecimal value stays below 2^31 and fits
    // even a 32-bit long.
    if (i & 1) sprintf(text[i], "  0x%x", v);
    else sprintf(text[i], " %d", (int)v);
  }
  for (i = 0; i < n; i++) {
    char *end;
    long j = i & 1023;
    // Base 16 matches the odd rows filled above; the length counts leading blanks, so row 0, " 0",
    // adds 0 + 2.
    sum += (unsigned long)strtol(text[j], &end, j & 1 ? 16 : 10) + (unsigned long)(end - text[j]);
  }
  printf("%lu\n", sum);
  return 0;
}
