// bench-args: 1000000
// bench-icount-args: 100000
/* qsort of 100-byte records by an int key at their start. */
#include <stdio.h>
#include <stdlib.h>

struct record {
  int key;
  char payload[96];
};

static int compare(const void *a, const void *b) {
  int x = ((const struct record *)a)->key, y = ((const struct record *)b)->key;
  return (x > y) - (x < y);
}

int main(int argc, char **argv) {
  long n = argc > 1 ? atol(argv[1]) : 1000000, i;
  struct record *a = malloc(n * sizeof *a);
  unsigned seed = 1, sum = 0;
  if (!a) return 1;
  for (i = 0; i < n; i++) {
    int k;
    seed = seed * 1103515245u + 12345u;
    a[i].key = (int)(seed >> 1);
    // The bytes follow from the record's starting index, so the sum below also depends on where
    // whole records end up.
    for (k = 0; k < 96; k++) a[i].payload[k] = (char)(i + k);
  }
  qsort(a, n, sizeof *a, compare);
  for (i = 1; i < n; i++)
    if (a[i - 1].key > a[i].key) return 2;
  // The offset i % 96 varies from sample to sample; the unsigned char cast gives the same sum
  // whether plain char is signed or not.
  for (i = 0; i < n; i += 997) sum += (unsigned)a[i].key + (unsigned char)a[i].payload[i % 96];
  printf("%u\n", sum);
  return 0;
}
