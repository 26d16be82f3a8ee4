// bench-args: 10000000
// bench-icount-args: 1000000
/* sprintf of a left-justified string, a padded integer and a zero-filled
   hexadecimal number. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  static const char *const words[] = {"a", "name", "longer", "abcdefghij", "x1"};
  long n = argc > 1 ? atol(argv[1]) : 10000000;
  char buf[64];
  unsigned long sum = 0;
  long i;
  for (i = 0; i < n; i++)
    sum += sprintf(buf, "%-10s|%5d|%08x", words[i % 5], (int)(i % 100000), (unsigned)i * 40503u) + buf[11];
  printf("%lu\n", sum);
  return 0;
}
