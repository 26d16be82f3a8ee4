/* qsort against a model of the algorithm that moves bytes one at a time:
   the same comparisons in the same order and the same final bytes, for
   element widths from 1 to 100 and inputs that are random, few-valued,
   sorted, reversed and all equal. An inconsistent comparison stays inside
   the array. */
// build-flags: -fno-builtin
#include "harness.h"
#include <stdlib.h>
#include <string.h>

// Fills an array, copies it, sorts the copy with m_qsort and the original with the library's
// qsort, and compares the two runs. Both sorts call the same cmp, which logs element indexes
// instead of addresses, so runs over different arrays can be compared entry by entry. The log
// globals must describe the array being sorted before each of these sorts starts. Separate tests
// cover input that needs no comparison and a comparison that answers at random.
enum { max_nel = 1000, max_width = 100, max_log = 200000 };

/* Comparisons are logged as element-index pairs. */
static const char *log_base;
static size_t log_width;
// With log_at null, cmp only counts. log_n goes on past max_log, so run can tell that a log was
// cut off.
static int *log_at, log_n;
static int log_a[2 * max_log];

// Widths under 4 have a one-byte key read as unsigned, so a stored 200 stays 200. Wider elements
// are copied out with memcpy because the int key may sit at a misaligned address.
static int key_of(const void *p) {
  int k = 0;
  if (log_width < 4) return *(const unsigned char *)p;
  memcpy(&k, p, sizeof k);
  return k;
}
static int cmp(const void *a, const void *b) {
  int ka = key_of(a), kb = key_of(b);
  if (log_at && log_n < max_log) {
    // The cast to long keeps the division signed; an unsigned width could turn a negative distance
    // into a huge index.
    log_at[2 * log_n] = (int)(((const char *)a - log_base) / (long)log_width);
    log_at[2 * log_n + 1] = (int)(((const char *)b - log_base) / (long)log_width);
  }
  log_n++;
  return ka < kb ? -1 : ka > kb;
}

/* The model. */
static size_t m_w;
static int m_thresh, m_mthresh;
static void m_swap(char *a, char *b) {
  size_t k;
  for (k = 0; k < m_w; k++) {
    char t = a[k];
    a[k] = b[k];
    b[k] = t;
  }
}
// Partitions base..max around mid, recurses into the smaller side and loops on the larger, which
// bounds the recursion depth. Pieces under 4 elements are left unsorted for the insertion pass in
// m_qsort. lo and hi are sizes in bytes.
static void m_qst(char *base, char *max) {
  const int w = (int)m_w;
  int lo = (int)(max - base), hi;
  char *i, *j, *jj, *mid, *tmp;
  do {
    mid = base + w * ((lo / w) / 2);
    // From 6 elements up, the median of first, middle and last becomes the pivot: with keys 9, 2,
    // 5, jj goes from base (9) to mid (2) to last (5), and the swap puts 5 in the middle.
    if (lo >= m_mthresh) {
      char *last = max - w;
      jj = cmp(base, mid) > 0 ? base : mid;
      if (cmp(jj, last) > 0) {
        jj = jj == base ? mid : base;
        if (cmp(jj, last) < 0) jj = last;
      }
      if (jj != mid) m_swap(jj, mid);
    }
    i = base;
    j = max - w;
    for (;;) {
      while (i < mid && cmp(i, mid) <= 0) i += w;
      while (j > mid) {
        if (cmp(mid, j) <= 0) {
          j -= w;
          continue;
        }
        tmp = i + w;
        // With i at the pivot there is no larger element to trade, so the pivot itself goes to j
        // and mid follows it: 1 2 5 3 with pivot 5 becomes 1 2 3 5.
        if (i == mid) {
          m_swap(i, j);
          mid = j;
        } else {
          m_swap(i, j);
          j -= w;
        }
        i = tmp;
        goto next;
      }
      if (i == mid) break;
      // The right side is used up but i holds an element above the pivot: the two trade places,
      // and j steps below the old pivot slot, which is now settled.
      m_swap(i, mid);
      mid = i;
      j -= w;
    next:;
    }
    lo = (int)(mid - base);
    hi = (int)(max - (mid + w));
    if (lo <= hi) {
      if (lo >= m_thresh) m_qst(base, mid);
      base = mid + w;
      lo = hi;
    } else {
      if (hi >= m_thresh) m_qst(mid + w, max);
      max = mid;
    }
  } while (lo >= m_thresh);
}
static void m_qsort(char *base, size_t nel, size_t width) {
  char *max, *hi, *j, *r, *walk;
  if (nel <= 1 || width == 0) return;
  m_w = width;
  m_thresh = 4 * (int)width;
  m_mthresh = 6 * (int)width;
  max = base + nel * width;
  hi = max;
  // After m_qst the leftmost piece has at most 3 elements, so the smallest is within the first 4
  // and the scan can stop there.
  if (nel >= 4) {
    m_qst(base, max);
    hi = base + 4 * width;
  }
  for (j = base, r = base + width; r < hi; r += width)
    if (cmp(j, r) > 0) j = r;
  if (j != base) m_swap(j, base);
  for (r = base + width; r < max; r += width) {
    // No lower bound is tested: the smallest element, moved to base above, ends the walk, provided
    // cmp is consistent.
    for (walk = r - width; cmp(walk, r) > 0; walk -= width) {
    }
    walk += width;
    if (walk != r) {
      // Rotates r down to walk one byte column at a time: 2 5 7 3 with walk at 5 becomes 2 3 5 7.
      size_t off = width;
      while (off-- > 0) {
        char saved = r[off], *e;
        for (e = r; e > walk; e -= width) e[off] = e[off - width];
        walk[off] = saved;
      }
    }
  }
}

static unsigned seed;
static unsigned next_random(void) {
  seed = seed * 1103515245u + 12345u;
  return seed >> 8;
}

enum pattern { random_keys, few_keys, sorted, reversed, all_equal, n_patterns };
static const char *const pattern_names[] = {"random", "few", "sorted", "reversed", "equal"};

/* Element e: its key in the first byte (narrow) or int, then bytes that
   name the element. */
static void fill(char *a, size_t nel, size_t width, enum pattern p) {
  size_t e, k;
  for (e = 0; e < nel; e++) {
    char *x = a + e * width;
    int key;
    switch (p) {
      case random_keys: key = (int)(next_random() % 100000); break;
      case few_keys: key = (int)(next_random() % 4); break;
      case sorted: key = (int)e; break;
      case reversed: key = (int)(nel - e); break;
      default: key = 7; break;
    }
    if (width < 4) {
      // A one-byte key keeps only the low 8 bits, so 1000 narrow "sorted" elements run through 0
      // to 255 several times.
      x[0] = (char)key;
      for (k = 1; k < width; k++) x[k] = (char)(e + k);
    } else {
      memcpy(x, &key, 4);
      for (k = 4; k < width; k++) x[k] = (char)(e * 7 + k);
    }
  }
}

static char lib_array[max_nel * max_width + 8], model_array[max_nel * max_width];
static int model_log[2 * max_log];

static void run(size_t nel, size_t width, enum pattern p) {
  char *a = lib_array + 1; /* misaligned on purpose */
  int model_n, lib_n;
  size_t e;
  fill(a, nel, width, p);
  memcpy(model_array, a, nel * width);
  log_width = width;
  log_base = model_array;
  log_at = model_log;
  log_n = 0;
  m_qsort(model_array, nel, width);
  model_n = log_n;
  log_base = a;
  log_at = log_a;
  log_n = 0;
  qsort(a, nel, width, cmp);
  lib_n = log_n;
  log_at = NULL;
  CHECK(model_n <= max_log);
  CHECK_INT(model_n, lib_n);
  if (lib_n == model_n && lib_n <= max_log) {
    int k, same = 1;
    for (k = 0; k < 2 * lib_n; k++) same &= log_a[k] == model_log[k];
    CHECK(same);
  }
  /* the first byte that differs from the model's, if any */
  for (e = 0; e < nel * width && a[e] == model_array[e]; e++) {
  }
  CHECK_INT(nel * width, e);
  for (e = 1; e < nel; e++)
    if (key_of(a + (e - 1) * width) > key_of(a + e * width)) break;
  CHECK(nel < 2 || e == nel);
}

static void test_against_model(void) {
  static const size_t counts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                  16, 17, 31, 32, 33, 100, 1000};
  static const size_t widths[] = {1, 3, 4, 7, 8, 12, 24, 100};
  unsigned c, w;
  int p;
  char name[64];
  for (w = 0; w < sizeof widths / sizeof widths[0]; w++)
    for (p = 0; p < n_patterns; p++) {
      strcpy(name, "width ");
      name[6] = (char)('0' + widths[w] / 100);
      name[7] = (char)('0' + widths[w] / 10 % 10);
      name[8] = (char)('0' + widths[w] % 10);
      name[9] = ' ';
      strcpy(name + 10, pattern_names[p]);
      test_case(name);
      seed = 12345u + w * 7u + (unsigned)p;
      for (c = 0; c < sizeof counts / sizeof counts[0]; c++)
        run(counts[c], widths[w], (enum pattern)p);
    }
}

static void test_no_calls(void) {
  int one = 5;
  test_case("nothing to sort");
  log_n = 0;
  qsort(NULL, 0, 4, cmp);
  qsort(&one, 1, 4, cmp);
  qsort(lib_array, 100, 0, cmp);
  CHECK_INT(0, log_n);
  CHECK_INT(5, one);
}

/* A comparison that answers at random must not move bytes outside the
   array; the elements stay a permutation. */
static int random_cmp(const void *a, const void *b) {
  (void)a;
  (void)b;
  return (int)(next_random() % 3) - 1;
}
static void test_inconsistent(void) {
  static const size_t counts[] = {2, 3, 4, 5, 9, 50, 500};
  unsigned c;
  int round;
  test_case("an inconsistent comparison");
  for (c = 0; c < sizeof counts / sizeof counts[0]; c++)
    for (round = 0; round < 20; round++) {
      static int area[2 + 2 * 500 + 2];
      static char seen[500];
      int *a = area + 2, ok = 1;
      size_t e, n = counts[c];
      area[0] = area[1] = -1;
      a[2 * n] = a[2 * n + 1] = -2;
      for (e = 0; e < n; e++) {
        a[2 * e] = (int)(n - e);
        a[2 * e + 1] = (int)e;
      }
      seed = (unsigned)(c * 100 + round);
      qsort(a, n, 2 * sizeof(int), random_cmp);
      CHECK(area[0] == -1 && area[1] == -1 && a[2 * n] == -2 && a[2 * n + 1] == -2);
      memset(seen, 0, n);
      for (e = 0; e < n; e++) {
        int id = a[2 * e + 1];
        // Each pair started as (n - e, e), so its halves must still add up to n. The range test
        // comes before seen[id] is indexed.
        if (id < 0 || (size_t)id >= n || seen[id] || a[2 * e] != (int)n - id) ok = 0;
        else seen[id] = 1;
      }
      CHECK(ok);
    }
}

int main(void) {
  test_no_calls();
  test_against_model();
  test_inconsistent();
  return test_end();
}
