/* The hash table: sizing, filling up, the slot of every key against a
   model of the hash and its probe sequence, ENTER of a present key, and
   tables replaced by hdestroy or by a second hcreate. */
// build-flags: -fno-builtin
#include "harness.h"
#include <search.h>
#include <stdlib.h>
#include <string.h>

/* The model: the checksum is the sum of the signed characters plus their
   number; h is it times 0xEFC5589B; the slot is the top m bits of h and
   the step the next m bits, made odd. */
static unsigned model_hash(const char *key) {
  unsigned sum = 0;
  size_t i;
  for (i = 0; key[i]; i++) sum += (unsigned)(int)(signed char)key[i];
  return (sum + (unsigned)i) * 0xEFC5589Bu;
}
static const char *model_slots[1 << 8];
static unsigned model_enter(const char *key, int m) {
  unsigned h = model_hash(key), mask = (1u << m) - 1;
  unsigned i = h >> (32 - m), step = ((h << m) >> (32 - m)) | 1;
  while (model_slots[i] && strcmp(model_slots[i], key) != 0) i = (i + step) & mask;
  model_slots[i] = key;
  return i;
}

static ENTRY item(const char *key, int data) {
  ENTRY e;
  e.key = (char *)key;
  e.data = (void *)(long)data;
  return e;
}

static void *freed[4];
static int n_freed;
static void (*real_free)(void *);
static void counting_free(void *p) {
  if (n_freed < 4) freed[n_freed] = p;
  n_freed++;
  real_free(p);
}

static void test_sizes(void) {
  static const struct {
    long nel;
    int slots; /* 0: hcreate fails */
  } cases[] = {{0, 0}, {-1, 0}, {-100000, 0}, {1, 2}, {3, 4}, {4, 8}, {8, 16}, {10, 16}};
  static const char *const names[] = {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7",
                                      "k8", "k9", "ka", "kb", "kc", "kd", "ke", "kf"};
  unsigned c;
  for (c = 0; c < sizeof cases / sizeof cases[0]; c++) {
    int i;
    char name[24] = "hcreate ";
    name[8] = cases[c].nel < 0 ? '-' : (char)('0' + cases[c].nel % 10);
    test_case(name);
    if (!cases[c].slots) {
      CHECK_INT(0, hcreate((size_t)cases[c].nel));
      continue;
    }
    CHECK_INT(1, hcreate((size_t)cases[c].nel));
    /* slots - 1 distinct keys fit, then the table is full */
    for (i = 0; i < cases[c].slots - 1; i++) {
      ENTRY *e = hsearch(item(names[i], i), ENTER);
      CHECK(e != NULL && e->key == names[i] && e->data == (void *)(long)i);
    }
    CHECK(hsearch(item("extra", 99), ENTER) == NULL);
    CHECK(hsearch(item("extra", 99), FIND) == NULL);
    for (i = 0; i < cases[c].slots - 1; i++) {
      ENTRY *e = hsearch(item(names[i], -1), FIND);
      CHECK(e != NULL && e->key == names[i] && e->data == (void *)(long)i);
    }
    hdestroy();
  }
}

static void test_slots(void) {
  /* Permutations share slot and step; bytes above 0x7f count negative. */
  static const char *const keys[] = {
      "abc", "bca", "cab", "x", "y", "zz", "hello", "world", "\xe9t\xe9",
      "\xff", "A", "B", "AB", "BA", "lengthy key", "yek yhtgnel", "q", "r",
      "s", "t", "u", "v", "w", "ab", "ba", "\x80\x80", "0", "1", "2", "3"};
  static const int bits[] = {2, 3, 4, 5, 6};
  unsigned b;
  for (b = 0; b < sizeof bits / sizeof bits[0]; b++) {
    int m = bits[b], slots = 1 << m, i;
    ENTRY *zero;
    char name[8] = "m ";
    name[2] = (char)('0' + m);
    test_case(name);
    memset(model_slots, 0, sizeof model_slots);
    CHECK_INT(1, hcreate((size_t)(slots - 1)));
    /* The empty key hashes to 0 with step 1: slot 0 of an empty table. */
    zero = hsearch(item("", 0), ENTER);
    CHECK(zero != NULL);
    if (!zero) continue;
    CHECK_INT(0, (int)model_enter("", m));
    for (i = 0; i < slots - 2 && i < (int)(sizeof keys / sizeof keys[0]); i++) {
      ENTRY *e = hsearch(item(keys[i], i + 1), ENTER);
      unsigned slot = model_enter(keys[i], m);
      CHECK(e != NULL);
      if (e) CHECK_INT(slot, e - zero);
    }
    /* Every key is found where the model put it. */
    for (i = 0; i < slots - 2 && i < (int)(sizeof keys / sizeof keys[0]); i++) {
      ENTRY *e = hsearch(item(keys[i], 0), FIND);
      CHECK(e != NULL && e->key == keys[i] && e->data == (void *)(long)(i + 1));
    }
    hdestroy();
  }
}

static void test_replacing(void) {
  char copy[4] = "abc";
  ENTRY *first, *e;
  test_case("ENTER of a present key keeps the first data");
  CHECK_INT(1, hcreate(10));
  first = hsearch(item("abc", 1), ENTER);
  e = hsearch(item(copy, 2), ENTER);
  CHECK(e == first && e->data == (void *)1L && e->key != copy);
  CHECK(hsearch(item("bca", 3), FIND) == NULL);

  test_case("any action other than FIND enters");
  e = hsearch(item("new", 7), (ACTION)5);
  CHECK(e != NULL && e->data == (void *)7L);

  test_case("hdestroy releases the slots and the table");
  real_free = _libc_free;
  _libc_free = counting_free;
  n_freed = 0;
  hdestroy();
  CHECK_INT(1, n_freed);
  CHECK(hsearch(item("abc", 0), FIND) == NULL);
  CHECK(hsearch(item("abc", 0), ENTER) == NULL);
  hdestroy(); /* twice is harmless */
  CHECK_INT(1, n_freed);

  test_case("a new table starts empty");
  CHECK_INT(1, hcreate(1));
  CHECK(hsearch(item("one", 1), ENTER) != NULL);
  CHECK(hsearch(item("two", 2), ENTER) == NULL);

  test_case("a second hcreate replaces the table and its count");
  first = hsearch(item("", 0), FIND); /* absent: the table holds "one" */
  CHECK(first == NULL);
  n_freed = 0;
  CHECK_INT(1, hcreate(1));
  CHECK_INT(1, n_freed);
  CHECK(hsearch(item("one", 0), FIND) == NULL);
  e = hsearch(item("two", 2), ENTER);
  CHECK(e != NULL && e->data == (void *)2L);
  hdestroy();
  CHECK_INT(2, n_freed);
  CHECK(freed[1] == e - (model_hash("two") >> 31)); /* the slot array */
  _libc_free = real_free;
}

int main(void) {
  test_case("no table yet");
  CHECK(hsearch(item("abc", 1), FIND) == NULL);
  CHECK(hsearch(item("abc", 1), ENTER) == NULL);
  test_sizes();
  test_slots();
  test_replacing();
  return test_end();
}
