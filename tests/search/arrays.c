/* Linear search and appending (lfind, lsearch) and binary search, whose
   probes are checked one by one against a model of halving the byte range
   from the first to the last element. */
// build-flags: -fno-builtin
#include "harness.h"
#include <search.h>
#include <stdlib.h>
#include <string.h>

/* Three-byte records: a key byte and two payload bytes. */
struct rec {
  // Three unsigned chars need no padding, so the size is 3 and neighbouring records touch; the
  // six-byte comparison in test_linear spans two records because of this.
  unsigned char key, a, b;
};

// Keeps the address, not the value, so a test can tell that the caller's own key object arrived as
// the first argument.
static const void *last_key;
static int calls;
static int cmp_rec(const void *key, const void *elem) {
  calls++;
  last_key = key;
  // Both bytes promote to int, so the difference stays within -255 to 255 and cannot overflow.
  return ((const struct rec *)key)->key - ((const struct rec *)elem)->key;
}

static void test_linear(void) {
  // Four of the eight slots are in use, which leaves room for lsearch to append. The table and n
  // carry over from one case to the next, so the order of the cases matters.
  struct rec table[8] = {{5, 1, 1}, {3, 2, 2}, {5, 3, 3}, {9, 4, 4}};
  size_t n = 4;
  struct rec five = {5, 0, 0}, nine = {9, 0, 0}, seven = {7, 70, 71};
  struct rec *r;
  test_case("lfind finds the first equal element, key first");
  calls = 0;
  r = lfind(&five, table, &n, sizeof table[0], cmp_rec);
  CHECK(r == &table[0]);
  CHECK_INT(1, calls);
  CHECK(last_key == &five);
  r = lfind(&nine, table, &n, sizeof table[0], cmp_rec);
  CHECK(r == &table[3]);
  // calls was not reset after the first search: 1 comparison for five plus 4 to reach nine at
  // index 3.
  CHECK_INT(5, calls);

  test_case("lfind of an absent key compares every element");
  calls = 0;
  CHECK(lfind(&seven, table, &n, sizeof table[0], cmp_rec) == NULL);
  CHECK_INT(4, calls);
  CHECK_INT(4, (int)n);

  test_case("lsearch finds without appending");
  r = lsearch(&nine, table, &n, sizeof table[0], cmp_rec);
  CHECK(r == &table[3]);
  CHECK_INT(4, (int)n);

  test_case("lsearch appends the whole key");
  r = lsearch(&seven, table, &n, sizeof table[0], cmp_rec);
  CHECK(r == &table[4]);
  CHECK_INT(5, (int)n);
  // 0x46 and 0x47 are the payload 70 and 71. The three zero bytes are the next, still unused slot,
  // which shows that exactly one record was written.
  CHECK_MEM("\x07\x46\x47\x00\x00\x00", 6, &table[4], 6);
  r = lsearch(&seven, table, &n, sizeof table[0], cmp_rec);
  CHECK(r == &table[4]);
  CHECK_INT(5, (int)n);

  test_case("lsearch on an empty array");
  {
    struct rec empty[1] = {{0, 0, 0}};
    size_t none = 0;
    calls = 0;
    CHECK(lfind(&seven, empty, &none, sizeof empty[0], cmp_rec) == NULL);
    CHECK(lsearch(&seven, empty, &none, sizeof empty[0], cmp_rec) == &empty[0]);
    CHECK_INT(0, calls);
    CHECK_INT(1, (int)none);
    CHECK_MEM(&seven, 3, &empty[0], 3);
  }
}

/* Binary search over ints 0, 2, 4, ...: the library's probes against the
   model's. */
static int values[64];
static int probes[16], n_probes;
static int cmp_int(const void *key, const void *elem) {
  // The index comes from the element's address, so this comparison is valid only for searches over
  // values.
  int i = (int)((const int *)elem - values);
  // Probes past the sixteenth are counted but not stored; the largest array here, 64 elements,
  // needs at most 7.
  if (n_probes < 16) probes[n_probes] = i;
  n_probes++;
  return *(const int *)key - *(const int *)elem;
}

// Leaves the probe log alone and accepts elements of any int array, as the search over same needs.
static int cmp_plain(const void *a, const void *b) {
  return *(const int *)a - *(const int *)b;
}

/* The model: lo and hi address the first and last element; the middle is
   lo + width * ((hi - lo) / (2 * width)). */
static int model(int key, int nel, int *seq, int *found) {
  const char *base = (const char *)values, *lo = base;
  const char *hi = base + (nel - 1) * (int)sizeof(int);
  const unsigned width = sizeof(int);
  int n = 0;
  *found = -1;
  if (nel == 0) return 0;
  while (hi >= lo) {
    // Dividing by twice the width before multiplying keeps mid on an element boundary. With 4 ints
    // the distance is 12, 12 / 8 gives 1 and index 1 is probed; with 5 it is 16 and index 2.
    const char *mid = lo + width * ((unsigned)(hi - lo) / (2 * width));
    int v = *(const int *)mid;
    seq[n++] = (int)((mid - base) / (int)width);
    if (key == v) {
      *found = seq[n - 1];
      return n;
    }
    // mid itself is dropped from the range, so the loop ends. Key 3 in 0, 2, 4, 6 probes index 1,
    // then 2, after which hi lies below lo and found stays -1.
    if (key < v) hi = mid - width;
    else lo = mid + width;
  }
  return n;
}

static void test_binary(void) {
  static const int counts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 31, 64};
  unsigned c;
  int i;
  for (i = 0; i < 64; i++) values[i] = 2 * i;
  for (c = 0; c < sizeof counts / sizeof counts[0]; c++) {
    int nel = counts[c], key;
    char name[32] = "nel ";
    name[4] = (char)('0' + nel / 10);
    name[5] = (char)('0' + nel % 10);
    test_case(name);
    // Element i holds 2 * i, so even keys below 2 * nel are present and odd ones fall between
    // elements; -1 and 2 * nel lie outside both ends.
    for (key = -1; key <= 2 * nel; key++) {
      int seq[16], found, expected = model(key, nel, seq, &found);
      int *r;
      n_probes = 0;
      r = bsearch(&key, values, (size_t)nel, sizeof(int), cmp_int);
      CHECK_INT(expected, n_probes);
      // Compared only when the counts agree, since otherwise one of the two sequences would be
      // read past its recorded part.
      if (n_probes == expected) CHECK_MEM(seq, expected * sizeof(int), probes, n_probes * sizeof(int));
      if (found < 0) CHECK(r == NULL);
      else CHECK(r == &values[found]);
    }
  }

  test_case("the first probe is the lower middle");
  {
    int key = 100;
    n_probes = 0;
    bsearch(&key, values, 4, sizeof(int), cmp_int);
    CHECK_INT(1, probes[0]);
    n_probes = 0;
    bsearch(&key, values, 5, sizeof(int), cmp_int);
    CHECK_INT(2, probes[0]);
  }

  test_case("equal elements: the one the halving meets first");
  {
    int same[6] = {7, 7, 7, 7, 7, 7}, key = 7;
    // With 5 elements the byte distance is 16 and with 6 it is 20; both divided by 8 give 2, so
    // index 2 is probed first and matches at once.
    CHECK(bsearch(&key, same, 5, sizeof(int), cmp_plain) == &same[2]);
    CHECK(bsearch(&key, same, 6, sizeof(int), cmp_plain) == &same[2]);
  }

  test_case("three-byte elements");
  {
    struct rec sorted[7] = {{1}, {4}, {9}, {16}, {25}, {36}, {49}};
    struct rec key = {0, 0, 0};
    for (i = 0; i < 7; i++) {
      key.key = sorted[i].key;
      CHECK(bsearch(&key, sorted, 7, sizeof sorted[0], cmp_rec) == &sorted[i]);
      // One more than each key is 2, 5, 10, 17, 26, 37 or 50, none of which is in the array.
      key.key++;
      CHECK(bsearch(&key, sorted, 7, sizeof sorted[0], cmp_rec) == NULL);
    }
  }
}

int main(void) {
  test_linear();
  test_binary();
  return test_end();
}
