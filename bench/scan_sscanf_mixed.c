// bench-args: 5000000
// bench-icount-args: 500000
/* sscanf of "%d %d %s %lf" lines: two integers, a word and a decimal
   number with a fraction. */
#include <stdio.h>
#include <stdlib.h>

static char lines[1024][64];

int main(int argc, char **argv) {
  long n = argc > 1 ? atol(argv[1]) : 5000000;
  double total = 0;
  unsigned long sum = 0;
  long i;
  for (i = 0; i < 1024; i++)
    sprintf(lines[i], "%d %d word%ld %ld.%03ld\n", (int)(i * 2654435761u) >> (i & 31),
            (int)(i * 40503u) % 100000, i, i * 37 % 10000, i * 7 % 1000);
  for (i = 0; i < n; i++) {
    int a, b;
    char s[32];
    double d;
    sum += sscanf(lines[i & 1023], "%d %d %s %lf", &a, &b, s, &d) + a + b + s[4];
    total += d;
  }
  printf("%lu %.3f\n", sum, total);
  return 0;
}
