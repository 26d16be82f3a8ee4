/* ACL ordering: entries sorted by type and id (a selection sort, whole
   entries swapped), repeats reported by their sorted index, missing or
   inconsistent entries by -1, and the class entry computed on request. */
// build-flags: -fno-builtin
#include "harness.h"
#include <acl.h>
#include <string.h>

// Feeds aclsort small lists of entries and compares both its return value and the rearranged array
// with what the case expects. For each case, main builds an acl array from the input, marks the
// padding of each element with its input position, has it sorted in place, and then walks the
// result through the case's order table. The order is checked even where the expected result is
// -1, so a list that is refused must still come back sorted.
#define MAX 8

struct entry {
  int type;
  // Ids compare as signed values. One case holds 0x7fffffff and -2 and expects -2 first; a 32-bit
  // subtraction of the two would overflow and order them the wrong way round.
  long id;
  unsigned short perm;
};

struct acl_case {
  const char *name;
  // Nonzero asks aclsort to compute the class permissions. Example: users 0x1 and 0x8, owning
  // group 0x2 and group 0x4 combine to 0xf, while the owner's 0x80 and the others' 0x40 stay out.
  int calclass;
  int n;
  struct entry in[MAX];
  // A repeat is reported at the second of the pair: two users with id 12 at sorted positions 1 and
  // 2 give 2. It takes precedence over -1, so two owners together with an unknown type give 1. A
  // lone user with id -1 is also reported by its own index, 1.
  int result;
  // For equal entries the swaps decide the order: with two groups followed by the owner, the owner
  // trades places with entry 0, giving 2, 1, 0. A stable sort would give 2, 0, 1 and fail.
  int order[MAX];  /* the input positions in sorted order */
  int class_perm;  /* the class entry's permissions afterwards; -1: as given */
};

// The last case has n = 0, so neither loop in main runs and the return value alone is checked.
static const struct acl_case cases[] = {
    {"four entries in reverse order", 0, 4,
     {{OTHER_OBJ, 0, 4}, {CLASS_OBJ, 0, 5}, {GROUP_OBJ, 0, 5}, {USER_OBJ, 0, 7}},
     0, {3, 2, 1, 0}, -1},
    {"two owners", 0, 5,
     {{USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 5}, {OTHER_OBJ, 0, 4}, {USER_OBJ, 0, 6}},
     1, {0, 4, 1, 2, 3}, -1},
    {"two additional users with one id", 0, 6,
     {{USER, 12, 4}, {USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {USER, 12, 6}, {CLASS_OBJ, 0, 7}, {OTHER_OBJ, 0, 4}},
     2, {1, 0, 3, 2, 4, 5}, -1},
    {"additional user with id -1", 0, 6,
     {{USER_OBJ, 0, 7}, {USER, -1, 4}, {USER, 3, 4}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 7}, {OTHER_OBJ, 0, 4}},
     1, {0, 1, 2, 3, 4, 5}, -1},
    {"a user and a group share an id", 0, 6,
     {{GROUP, 30, 1}, {USER, 30, 2}, {USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 7}, {OTHER_OBJ, 0, 4}},
     0, {2, 1, 3, 0, 4, 5}, -1},
    {"ids in ascending order, signed, far apart", 0, 7,
     {{USER, 0x7fffffff, 1}, {USER, -2, 2}, {USER, 5, 3}, {USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 7}, {OTHER_OBJ, 0, 4}},
     0, {3, 1, 2, 0, 4, 5, 6}, -1},
    {"repeat found only when ids far apart sort right", 0, 7,
     {{USER, 0x7fffffff, 1}, {USER, -2, 2}, {USER, 0x7fffffff, 3}, {USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 7}, {OTHER_OBJ, 0, 4}},
     3, {3, 1, 2, 0, 4, 5, 6}, -1},
    {"equal entries: the selection order", 0, 3,
     {{GROUP_OBJ, 0, 1}, {GROUP_OBJ, 0, 2}, {USER_OBJ, 0, 7}},
     2, {2, 1, 0}, -1},
    {"no class entry", 0, 3,
     {{OTHER_OBJ, 0, 4}, {GROUP_OBJ, 0, 5}, {USER_OBJ, 0, 7}},
     -1, {2, 1, 0}, -1},
    {"no owner", 0, 3,
     {{OTHER_OBJ, 0, 4}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 5}},
     -1, {1, 2, 0}, -1},
    {"an unknown type", 0, 5,
     {{0x40, 0, 0}, {OTHER_OBJ, 0, 4}, {CLASS_OBJ, 0, 5}, {GROUP_OBJ, 0, 5}, {USER_OBJ, 0, 7}},
     -1, {4, 3, 2, 1, 0}, -1},
    {"a repeat before an unknown type", 0, 5,
     {{0x40, 0, 0}, {OTHER_OBJ, 0, 4}, {CLASS_OBJ, 0, 5}, {USER_OBJ, 0, 6}, {USER_OBJ, 0, 7}},
     1, {3, 4, 2, 1, 0}, -1},
    {"class differs from the owning group, no additional entries", 0, 4,
     {{USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 7}, {OTHER_OBJ, 0, 4}},
     -1, {0, 1, 2, 3}, -1},
    {"the same, with the class computed", 1, 4,
     {{USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 7}, {OTHER_OBJ, 0, 4}},
     0, {0, 1, 2, 3}, 5},
    {"class computed from users, owning group and groups only", 1, 7,
     {{OTHER_OBJ, 0, 0x40}, {GROUP, 9, 0x4}, {USER_OBJ, 0, 0x80}, {CLASS_OBJ, 0, 0}, {GROUP_OBJ, 0, 0x2}, {USER, 5, 0x1}, {USER, 6, 0x8}},
     0, {2, 5, 6, 4, 1, 3, 0}, 0xf},
    {"class kept as given with additional entries", 0, 5,
     {{USER_OBJ, 0, 7}, {USER, 5, 6}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 1}, {OTHER_OBJ, 0, 4}},
     0, {0, 1, 2, 3, 4}, -1},
    {"default owning group without a default class", 0, 5,
     {{DEF_GROUP_OBJ, 0, 5}, {USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 5}, {OTHER_OBJ, 0, 4}},
     -1, {1, 2, 3, 4, 0}, -1},
    {"default class equal to the default owning group", 0, 6,
     {{DEF_CLASS_OBJ, 0, 3}, {DEF_GROUP_OBJ, 0, 3}, {USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 5}, {OTHER_OBJ, 0, 4}},
     0, {2, 3, 4, 5, 1, 0}, -1},
    {"default class unequal to the default owning group", 0, 6,
     {{DEF_CLASS_OBJ, 0, 7}, {DEF_GROUP_OBJ, 0, 3}, {USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 5}, {OTHER_OBJ, 0, 4}},
     -1, {2, 3, 4, 5, 1, 0}, -1},
    {"default owning group with a default user needs no default class", 0, 6,
     {{DEF_USER, 8, 1}, {DEF_GROUP_OBJ, 0, 3}, {USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 5}, {OTHER_OBJ, 0, 4}},
     0, {2, 3, 4, 5, 0, 1}, -1},
    {"every default entry", 1, 8,
     {{DEF_OTHER_OBJ, 0, 1}, {DEF_GROUP, 4, 2}, {DEF_USER_OBJ, 0, 3}, {USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 0}, {OTHER_OBJ, 0, 4}, {DEF_GROUP, 2, 2}},
     0, {3, 4, 5, 6, 2, 7, 1, 0}, 5},
    {"two default groups with one id", 0, 7,
     {{DEF_GROUP, 4, 2}, {USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 5}, {OTHER_OBJ, 0, 4}, {DEF_GROUP, 4, 1}, {DEF_USER, 4, 1}},
     6, {1, 2, 3, 4, 6, 5, 0}, -1},
    {"two default others", 0, 6,
     {{DEF_OTHER_OBJ, 0, 1}, {USER_OBJ, 0, 7}, {GROUP_OBJ, 0, 5}, {CLASS_OBJ, 0, 5}, {OTHER_OBJ, 0, 4}, {DEF_OTHER_OBJ, 0, 2}},
     5, {1, 2, 3, 4, 0, 5}, -1},
    {"no entries", 0, 0, {{0, 0, 0}}, -1, {0}, -1},
};

int main(void) {
  unsigned i;
  int k;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    const struct acl_case *c = &cases[i];
    struct acl acl[MAX];
    test_case(c->name);
    for (k = 0; k < c->n; k++) {
      /* The two alignment bytes carry the entry's input position, so they
         show that whole entries move. */
      unsigned char *raw = (unsigned char *)&acl[k];
      // Clearing comes first and the marks are written last, because C lets a store to a member
      // leave the padding with unspecified values.
      memset(raw, 0, sizeof acl[k]);
      acl[k].a_type = c->in[k].type;
      acl[k].a_id = c->in[k].id;
      acl[k].a_perm = c->in[k].perm;
      raw[10] = (unsigned char)k;
      raw[11] = 0xa5;
    }
    CHECK_INT(c->result, aclsort(c->n, c->calclass, acl));
    for (k = 0; k < c->n; k++) {
      // The expectation is read from the constant input, which the sort cannot touch.
      const struct entry *want = &c->in[c->order[k]];
      const unsigned char *raw = (const unsigned char *)&acl[k];
      int perm = want->perm;
      // Applies to CLASS_OBJ alone; a DEF_CLASS_OBJ entry must keep the permissions it came with.
      if (want->type == CLASS_OBJ && c->class_perm >= 0) perm = c->class_perm;
      CHECK_INT(want->type, acl[k].a_type);
      CHECK_INT(want->id, acl[k].a_id);
      CHECK_INT(perm, acl[k].a_perm);
      CHECK_INT(c->order[k], raw[10]);
      CHECK_INT(0xa5, raw[11]);
    }
  }
  test_case("layout");
  // The marks at offsets 10 and 11 rely on this size: they are the last two bytes of a 12-byte
  // entry.
  CHECK_INT(12, sizeof(struct acl));
  return test_end();
}
