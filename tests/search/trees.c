/* Binary search trees: insertion, lookup, the shape left by each kind of
   deletion, the walk's visits and levels, and allocation through the
   program's own malloc (which this test defines, so it can fail it and
   see what tdelete frees). */
// build-flags: -fno-builtin
#include "harness.h"
#include <search.h>
#include <stddef.h>
#include <string.h>

/* The node layout callers rely on: the key pointer first. */
struct node {
  const int *key;
  struct node *left, *right;
};

/* A pool allocator standing in for the host's, for the tree's nodes. */
static char pool[1 << 16] __attribute__((aligned(16)));
static size_t pool_used;
static int fail_next_malloc;
static void *last_freed;
static int frees;
void *malloc(size_t n) {
  void *p;
  if (fail_next_malloc) {
    fail_next_malloc = 0;
    return NULL;
  }
  n = (n + 15) & ~(size_t)15;
  if (pool_used + n > sizeof pool) return NULL;
  p = pool + pool_used;
  pool_used += n;
  return p;
}
void free(void *p) {
  last_freed = p;
  frees++;
}

static int compares;
static int cmp(const void *a, const void *b) {
  compares++;
  return *(const int *)a - *(const int *)b;
}

static int keys[] = {50, 30, 70, 20, 40, 60, 80, 35, 45, 65, 10, 55, 57};
enum { n_keys = sizeof keys / sizeof keys[0] };

/* The tree as text: a leaf is its key, any other node "k(left,right)". */
static char *shape_of(const struct node *n, char *out) {
  int k;
  char digits[12];
  int d = 0;
  if (!n) return out;
  k = *n->key;
  do digits[d++] = (char)('0' + k % 10); while ((k /= 10) != 0);
  while (d) *out++ = digits[--d];
  if (n->left || n->right) {
    *out++ = '(';
    out = shape_of(n->left, out);
    *out++ = ',';
    out = shape_of(n->right, out);
    *out++ = ')';
  }
  return out;
}
static const char *shape(void *root) {
  static char text[512];
  *shape_of(root, text) = '\0';
  return text;
}

static void *build(void) {
  void *root = NULL;
  int i;
  for (i = 0; i < n_keys; i++) {
    struct node *n = tsearch(&keys[i], &root, cmp);
    CHECK(n != NULL && n->key == &keys[i]);
  }
  return root;
}

static const char full[] = "50(30(20(10,),40(35,45)),70(60(55(,57),65),80))";

static void test_insert_and_find(void) {
  void *root;
  int again = 40, absent = 41;
  struct node *n;
  test_case("insertion order gives the shape");
  root = build();
  CHECK_STR(full, shape(root));

  test_case("a key already present keeps its node and key pointer");
  n = tsearch(&again, &root, cmp);
  CHECK(n != NULL && n->key == &keys[4]);
  CHECK_STR(full, shape(root));

  test_case("tfind");
  n = tfind(&again, &root, cmp);
  CHECK(n != NULL && n->key == &keys[4]);
  CHECK(tfind(&absent, &root, cmp) == NULL);
  CHECK(tfind(&again, NULL, cmp) == NULL);
  {
    void *empty = NULL;
    CHECK(tfind(&again, &empty, cmp) == NULL);
  }

  test_case("a null root pointer");
  CHECK(tsearch(&again, NULL, cmp) == NULL);
  CHECK(tdelete(&again, NULL, cmp) == NULL);

  test_case("the key is passed first");
  {
    void *one = NULL;
    int a = 1, b = 2;
    struct node *first = tsearch(&a, &one, cmp);
    struct node *second = tsearch(&b, &one, cmp);
    CHECK(first != NULL && second != NULL && first->right == second);
  }

  test_case("a failed allocation leaves the tree unchanged");
  fail_next_malloc = 1;
  CHECK(tsearch(&absent, &root, cmp) == NULL);
  CHECK_STR(full, shape(root));
  n = tsearch(&absent, &root, cmp);
  CHECK(n != NULL && *n->key == 41);
  CHECK_STR("50(30(20(10,),40(35,45(41,))),70(60(55(,57),65),80))", shape(root));
}

static void test_delete(void) {
  static const struct {
    int key;
    const char *after;
    int parent; /* key of the returned parent; 0 for the removed root */
  } cases[] = {
      /* a leaf */
      {10, "50(30(20,40(35,45)),70(60(55(,57),65),80))", 20},
      /* no left child: the right child moves up */
      {55, "50(30(20(10,),40(35,45)),70(60(57,65),80))", 60},
      /* a left child only */
      {20, "50(30(10,40(35,45)),70(60(55(,57),65),80))", 30},
      /* both, the right child has no left child: it moves up and keeps
         its right subtree */
      {70, "50(30(20(10,),40(35,45)),80(60(55(,57),65),))", 50},
      /* both: the right child's leftmost descendant takes the place */
      {30, "50(35(20(10,),40(,45)),70(60(55(,57),65),80))", 50},
      /* the root, whose successor two levels down leaves its own right
         child to its parent */
      {50, "55(30(20(10,),40(35,45)),70(60(57,65),80))", 0},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    void *root = build();
    void *old_root = root;
    struct node *found = tfind(&cases[i].key, &root, cmp);
    struct node *parent;
    char name[16] = "delete ";
    name[7] = (char)('0' + cases[i].key / 10);
    name[8] = (char)('0' + cases[i].key % 10);
    test_case(name);
    frees = 0;
    parent = tdelete(&cases[i].key, &root, cmp);
    CHECK_STR(cases[i].after, shape(root));
    if (cases[i].parent)
      CHECK(parent != NULL && *parent->key == cases[i].parent);
    else
      CHECK(parent == old_root);
    CHECK_INT(1, frees);
    CHECK(last_freed == found);
    CHECK(tfind(&cases[i].key, &root, cmp) == NULL);
  }

  test_case("an absent key");
  {
    void *root = build();
    int absent = 42;
    frees = 0;
    CHECK(tdelete(&absent, &root, cmp) == NULL);
    CHECK_STR(full, shape(root));
    CHECK_INT(0, frees);
  }

  test_case("the only node");
  {
    void *root = NULL;
    void *old;
    tsearch(&keys[0], &root, cmp);
    old = root;
    CHECK(tdelete(&keys[0], &root, cmp) == old);
    CHECK(root == NULL);
    CHECK(tdelete(&keys[0], &root, cmp) == NULL);
  }
}

static char visits[1024];
static size_t visits_len;
static int deepest;
static void record(const void *node, VISIT v, int level) {
  static const char code[] = "poel";
  int k = *((const struct node *)node)->key;
  if (level > deepest) deepest = level;
  if (visits_len + 8 > sizeof visits) return;
  if (k >= 10) visits[visits_len++] = (char)('0' + k / 10);
  visits[visits_len++] = (char)('0' + k % 10);
  visits[visits_len++] = code[v];
  visits[visits_len++] = (char)('0' + level);
  visits[visits_len++] = ' ';
  visits[visits_len] = '\0';
}
static void begin(void) {
  visits_len = 0;
  visits[0] = '\0';
  deepest = -1;
}

static void test_walk(void) {
  static int chain[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  void *root = NULL;
  int i;
  test_case("visits and levels");
  for (i = 0; i < 3; i++) tsearch(&keys[i], &root, cmp); /* 50 30 70 */
  tsearch(&keys[4], &root, cmp);                         /* 40 */
  begin();
  twalk(root, record);
  CHECK_STR("50p0 30p1 30o1 40l2 30e1 50o0 70l1 50e0 ", visits);

  test_case("a single node is one leaf visit");
  root = NULL;
  tsearch(&chain[0], &root, cmp);
  begin();
  twalk(root, record);
  CHECK_STR("1l0 ", visits);

  test_case("ascending keys make a right-leaning chain");
  root = NULL;
  for (i = 0; i < 9; i++) tsearch(&chain[i], &root, cmp);
  begin();
  twalk(root, record);
  CHECK_INT(8, deepest);
  CHECK_STR("1p0 1o0 2p1 2o1 3p2 3o2 4p3 4o3 5p4 5o4 6p5 6o5 7p6 7o6 8p7 8o7 9l8 "
            "8e7 7e6 6e5 5e4 4e3 3e2 2e1 1e0 ",
            visits);

  test_case("nothing to walk");
  begin();
  twalk(NULL, record);
  twalk(root, NULL);
  CHECK_INT(0, (int)visits_len);
}

int main(void) {
  test_insert_and_find();
  test_delete();
  test_walk();
  return test_end();
}
