// bench-args: 1000000
// bench-icount-args: 100000
/* sprintf of "%Lf %Le" over long doubles of many magnitudes. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  long n = argc > 1 ? atol(argv[1]) : 1000000;
  char buf[512];
  unsigned long sum = 0;
  long i;
  for (i = 0; i < n; i++) {
    unsigned r = (unsigned)i * 2654435761u;
    long double v = (long double)(r >> 8) / (long double)((r & 255) + 1) * (i & 1 ? 1e-7L : 1e7L);
    sum += sprintf(buf, "%Lf %Le", v, v) + buf[0];
  }
  printf("%lu\n", sum);
  return 0;
}
