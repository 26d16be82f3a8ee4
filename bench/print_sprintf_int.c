// bench-args: 10000000
// bench-icount-args: 1000000
/* sprintf of one integer with "%d", over values of every length. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  long n = argc > 1 ? atol(argv[1]) : 10000000;
  char buf[32];
  unsigned long sum = 0;
  long i;
  for (i = 0; i < n; i++) sum += sprintf(buf, "%d", (int)(i * 2654435761u) >> (i & 31)) + buf[0];
  printf("%lu\n", sum);
  return 0;
}
