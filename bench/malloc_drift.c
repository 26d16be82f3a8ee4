// bench-args: 10
// bench-icount-args: 4
// bench-show: yes
/* Drift: rounds of 64 MiB live in a size band that doubles each round
   (32-64 bytes first, 16-32 KiB in the tenth), all freed between rounds;
   peak and final resident memory. */
#include <stdlib.h>
#include <string.h>

#include "memory_report.h"

#define LIVE (64u << 20)
#define MOST_BLOCKS (LIVE / 32)

static void *slot[MOST_BLOCKS];
static unsigned rng = 12345;
static unsigned next(void) { return rng = rng * 1103515245u + 12345u; }

int main(int argc, char **argv) {
  unsigned rounds = argc > 1 ? (unsigned)atol(argv[1]) : 10, r, i;
  for (r = 0; r < rounds; r++) {
    size_t lo = (size_t)32 << r, live = 0;
    unsigned n = 0;
    while (live < LIVE && n < MOST_BLOCKS) {
      size_t size = lo + (next() >> 8) % lo;
      if (!(slot[n] = malloc(size))) return 1;
      memset(slot[n++], (int)r, size);
      live += size;
    }
    for (i = 0; i < n; i++) free(slot[i]);
  }
  memory_report();
  return 0;
}
