/* The allocator under a randomized mix of malloc, calloc, realloc and free.
   Every live block is filled with a pattern derived from its slot and
   generation; the pattern is checked after each realloc (up to the smaller
   size) and before each free, so any overlap between blocks, any lost
   content on a move and any block handed out twice shows up. */
// memcheck: skip (checks amber's allocator, which memcheck replaces with its own)
#include "harness.h"
#include <stdlib.h>

#define SLOTS 512
#define ROUNDS 100000

static unsigned rng = 2463534242u;
static unsigned next_random(void) {
  rng ^= rng << 13;
  rng ^= rng >> 17;
  rng ^= rng << 5;
  return rng;
}

/* Mostly small sizes, some medium, a few large ones that take mappings. */
static size_t random_size(void) {
  unsigned r = next_random() % 100;
  if (r < 70) return next_random() % 300;
  if (r < 99) return next_random() % 20000;
  return 66000 + next_random() % 200000;
}

struct slot {
  unsigned char *p;
  size_t n;
  unsigned char seed;
};
static struct slot slots[SLOTS];

static void fill(struct slot *s) {
  size_t i;
  for (i = 0; i < s->n; i++) s->p[i] = (unsigned char)(s->seed + i * 7);
}

/* The first byte that differs from the pattern, or n when all match. */
static size_t first_bad(const struct slot *s, size_t n) {
  size_t i;
  for (i = 0; i < n; i++)
    if (s->p[i] != (unsigned char)(s->seed + i * 7)) return i;
  return n;
}

int main(void) {
  unsigned round;
  int bad_content = 0, bad_align = 0, failures = 0;
  for (round = 0; round < ROUNDS; round++) {
    struct slot *s = &slots[next_random() % SLOTS];
    unsigned op = next_random() % 4;
    if (s->p && op == 0) {
      if (first_bad(s, s->n) != s->n) bad_content++;
      free(s->p);
      s->p = NULL;
    } else if (s->p && op == 1) {
      size_t n = random_size();
      size_t keep = n < s->n ? n : s->n;
      unsigned char *q = realloc(s->p, n);
      if (!q) {
        failures++;
        continue;
      }
      s->p = q;
      if (first_bad(s, keep) != keep) bad_content++;
      s->n = n;
      fill(s);
    } else if (!s->p) {
      size_t n = random_size(), i;
      s->seed = (unsigned char)next_random();
      if (op == 2) {
        s->p = calloc(1, n);
        for (i = 0; s->p && i < n; i++)
          if (s->p[i] != 0) {
            bad_content++;
            break;
          }
      } else {
        s->p = malloc(n);
      }
      if (!s->p) {
        failures++;
        continue;
      }
      if ((unsigned long)s->p % 16 != 0) bad_align++;
      s->n = n;
      fill(s);
    }
  }
  for (round = 0; round < SLOTS; round++) {
    if (slots[round].p && first_bad(&slots[round], slots[round].n) !=
                              slots[round].n)
      bad_content++;
    free(slots[round].p);
  }
  CHECK_INT(0, bad_content);
  CHECK_INT(0, bad_align);
  CHECK_INT(0, failures);
  return test_end();
}
