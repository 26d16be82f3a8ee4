// bench-args: 5000000
// bench-icount-args: 500000
/* sscanf of "%d %d %s" lines: two integers of every length and a word. */
#include <stdio.h>
#include <stdlib.h>

static char lines[1024][48];

int main(int argc, char **argv) {
  long n = argc > 1 ? atol(argv[1]) : 5000000;
  unsigned long sum = 0;
  long i;
  for (i = 0; i < 1024; i++)
    sprintf(lines[i], "%d %d word%ld\n", (int)(i * 2654435761u) >> (i & 31),
            (int)(i * 40503u) % 100000, i);
  for (i = 0; i < n; i++) {
    int a, b;
    char s[32];
    sum += sscanf(lines[i & 1023], "%d %d %s", &a, &b, s) + a + b + s[4];
  }
  printf("%lu\n", sum);
  return 0;
}
