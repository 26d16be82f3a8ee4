// bench-args: 10000000
// bench-icount-args: 1000000
/* sprintf with numbered arguments taken out of order. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  static const char *const words[] = {"alpha", "b", "gamma", "delta"};
  long n = argc > 1 ? atol(argv[1]) : 10000000;
  char buf[64];
  unsigned long sum = 0;
  long i;
  for (i = 0; i < n; i++) sum += sprintf(buf, "%2$s %1$d", (int)i, words[i & 3]) + buf[1];
  printf("%lu\n", sum);
  return 0;
}
