// bench-args: 10000000
// bench-icount-args: 1000000
/* fprintf of a line of five integers to a buffered file. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  long n = argc > 1 ? atol(argv[1]) : 10000000;
  FILE *f = fopen("/dev/null", "w");
  long i;
  if (!f) return 1;
  for (i = 0; i < n; i++)
    fprintf(f, "%d %d %d %d %d\n", (int)i, (int)(i * 3), -(int)i, (int)(i & 255), 1000000 + (int)i);
  return fclose(f) != 0;
}
