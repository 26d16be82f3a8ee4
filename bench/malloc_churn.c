// bench-args: 10000000
// bench-icount-args: 1000000
/* malloc/free churn: many small blocks of mixed sizes, freed out of order. */
#include <stdlib.h>
#include <stdio.h>

#define SLOTS 4096
static void *slot[SLOTS];

int main(int argc, char **argv) {
  unsigned r = 12345, i, sum = 0;
  unsigned n = argc > 1 ? (unsigned)atol(argv[1]) : 10000000u;
  for (i = 0; i < n; i++) {
    unsigned k;
    r = r * 1103515245u + 12345u;
    k = (r >> 8) % SLOTS;
    if (slot[k]) {
      free(slot[k]);
      slot[k] = 0;
    } else {
      slot[k] = malloc(8 + (r >> 20) % 120);
      if (!slot[k]) return 1;
      *(char *)slot[k] = 1;
      sum++;
    }
  }
  for (i = 0; i < SLOTS; i++) free(slot[i]);
  printf("%u\n", sum);
  return 0;
}
