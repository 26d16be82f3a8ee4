// bench-args: 2000000 1000000
// bench-icount-args: 200000 100000
// bench-show: yes
/* Phase change: many small blocks (24-100 bytes) freed, then fewer larger
   ones (200-400 bytes) freed; peak and final resident memory. The memory
   freed by the first phase should serve the second. */
#include <stdlib.h>
#include <string.h>

#include "memory_report.h"

static unsigned rng = 12345;
static unsigned next(void) { return rng = rng * 1103515245u + 12345u; }

/* n blocks of lo..hi bytes, written whole, then freed in a scattered order. */
static void phase(void **slot, unsigned n, unsigned lo, unsigned hi) {
  unsigned i, step = 7919;  /* prime, so i * step covers every slot */
  for (i = 0; i < n; i++) {
    size_t size = lo + (next() >> 8) % (hi - lo + 1);
    slot[i] = malloc(size);
    if (!slot[i]) exit(1);
    memset(slot[i], (int)i, size);
  }
  for (i = 0; i < n; i++) free(slot[(unsigned)((unsigned long long)i * step % n)]);
}

int main(int argc, char **argv) {
  unsigned small = argc > 1 ? (unsigned)atol(argv[1]) : 2000000u;
  unsigned large = argc > 2 ? (unsigned)atol(argv[2]) : 1000000u;
  void **slot = malloc(sizeof *slot * (small > large ? small : large));
  if (!slot) return 1;
  phase(slot, small, 24, 100);
  phase(slot, large, 200, 400);
  free(slot);
  memory_report();
  return 0;
}
