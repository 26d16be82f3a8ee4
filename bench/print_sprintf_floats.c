// bench-args: 2000000
// bench-icount-args: 200000
/* sprintf of "%.17g %f %e" over doubles of many magnitudes. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  long n = argc > 1 ? atol(argv[1]) : 2000000;
  char buf[512];
  unsigned long sum = 0;
  long i;
  for (i = 0; i < n; i++) {
    unsigned r = (unsigned)i * 2654435761u;
    double v = (double)(r >> 8) / (double)((r & 255) + 1) * (i & 1 ? 1e-5 : 1e5);
    sum += sprintf(buf, "%.17g %f %e", v, v, v) + buf[0];
  }
  printf("%lu\n", sum);
  return 0;
}
