// bench-args: 2000000
// bench-icount-args: 200000
// bench-show: yes
/* malloc/free churn of small blocks (8-127 bytes) with one block in 64 of
   100 KiB-1 MiB, each page of it written; peak and final resident memory. */
#include <stdlib.h>

#include "memory_report.h"

#define SLOTS 4096
static void *slot[SLOTS];

int main(int argc, char **argv) {
  unsigned r = 12345, i, sum = 0;
  unsigned n = argc > 1 ? (unsigned)atol(argv[1]) : 2000000u;
  for (i = 0; i < n; i++) {
    unsigned k;
    r = r * 1103515245u + 12345u;
    k = (r >> 8) % SLOTS;
    if (slot[k]) {
      free(slot[k]);
      slot[k] = 0;
    } else {
      size_t size = 8 + (r >> 20) % 120, at;
      if ((r & 63) == 0) size = (100u << 10) + (r >> 8) % (924u << 10);
      slot[k] = malloc(size);
      if (!slot[k]) return 1;
      for (at = 0; at < size; at += 4096) ((char *)slot[k])[at] = 1;
      sum++;
    }
  }
  for (i = 0; i < SLOTS; i++) free(slot[i]);
  printf("%u blocks\n", sum);
  memory_report();
  return 0;
}
