// bench-args: 1000000
// bench-icount-args: 100000
/* qsort of pseudo-random ints. */
#include <stdio.h>
#include <stdlib.h>

static int compare(const void *a, const void *b) {
  int x = *(const int *)a, y = *(const int *)b;
  // Yields 1, 0 or -1 without subtracting the values, which could overflow for ints far apart.
  return (x > y) - (x < y);
}

int main(int argc, char **argv) {
  long n = argc > 1 ? atol(argv[1]) : 1000000, i;
  int *a = malloc(n * sizeof *a);
  unsigned seed = 1, sum = 0;
  if (!a) return 1;
  for (i = 0; i < n; i++) {
    seed = seed * 1103515245u + 12345u;
    // Dropping the low bit keeps the value within 0 to INT_MAX, so the cast leaves it unchanged.
    a[i] = (int)(seed >> 1);
  }
  qsort(a, n, sizeof *a, compare);
  for (i = 1; i < n; i++)
    if (a[i - 1] > a[i]) return 2;
  for (i = 0; i < n; i += 997) sum += (unsigned)a[i];
  printf("%u\n", sum);
  return 0;
}
