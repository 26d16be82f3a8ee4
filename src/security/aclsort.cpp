// Access control lists: sorting into the canonical order (by type, then by
// id) and checking that the sorted list is well formed.
#include <acl.h>

#include "support/export.h"
#include "support/types.h"

static_assert(sizeof(struct acl) == 12);
static_assert(__builtin_offsetof(struct acl, a_type) == 0);
static_assert(__builtin_offsetof(struct acl, a_id) == 4);
static_assert(__builtin_offsetof(struct acl, a_perm) == 8);

namespace {

using amber::u16;

// Ordered by type, then id, as signed values.
bool before(const acl& a, const acl& b) {
  if (a.a_type != b.a_type) return a.a_type < b.a_type;
  return a.a_id < b.a_id;
}

// Exchanges two entries whole, alignment bytes included.
void swap_entries(acl& a, acl& b) {
  unsigned char t[sizeof(acl)];
  __builtin_memcpy(t, &a, sizeof t);
  __builtin_memcpy(&a, &b, sizeof t);
  __builtin_memcpy(&b, t, sizeof t);
}

// Selection sort: each position takes the smallest remaining entry, the
// first found among equals, so the order of equal entries is the one every
// caller of this interface sees.
void sort_entries(acl* entries, int n) {
  for (int i = 0; i < n - 1; ++i) {
    int least = i;
    for (int j = i + 1; j < n; ++j)
      if (before(entries[j], entries[least])) least = j;
    if (least != i) swap_entries(entries[i], entries[least]);
  }
}

// What the walk over the sorted list has seen.
struct Census {
  bool owner = false, group = false, klass = false, other = false;
  bool def_owner = false, def_group = false, def_class = false, def_other = false;
  int users = 0, groups = 0, def_users = 0, def_groups = 0;
  u16 group_perm = 0, class_perm = 0, def_group_perm = 0, def_class_perm = 0;
};

}  // namespace

extern "C" int _aclsort(int nentries, int calclass, struct acl* aclbufp) {
  sort_entries(aclbufp, nentries);

  Census seen;
  u16 permission_union = 0;
  uid_t last_id = -1;
  // A single entry may occur once; an additional entry repeats when its id
  // is the previous one's of its kind, or -1 for the first of its kind.
  auto single = [](bool& present) {
    bool repeat = present;
    present = true;
    return repeat;
  };
  auto repeats = [&last_id](int& count, uid_t id) {
    if (count++ == 0) last_id = -1;
    bool repeat = id == last_id;
    last_id = id;
    return repeat;
  };

  for (int i = 0; i < nentries; ++i) {
    acl& e = aclbufp[i];
    switch (e.a_type) {
      case USER_OBJ:
        if (single(seen.owner)) return i;
        break;
      case USER:
        if (repeats(seen.users, e.a_id)) return i;
        if (calclass) permission_union |= e.a_perm;
        break;
      case GROUP_OBJ:
        if (single(seen.group)) return i;
        seen.group_perm = e.a_perm;
        if (calclass) permission_union |= e.a_perm;
        break;
      case GROUP:
        if (repeats(seen.groups, e.a_id)) return i;
        if (calclass) permission_union |= e.a_perm;
        break;
      case CLASS_OBJ:
        if (single(seen.klass)) return i;
        if (calclass)
          e.a_perm = permission_union;
        else
          permission_union = e.a_perm;
        seen.class_perm = e.a_perm;
        break;
      case OTHER_OBJ:
        if (single(seen.other)) return i;
        break;
      case DEF_USER_OBJ:
        if (single(seen.def_owner)) return i;
        break;
      case DEF_USER:
        if (repeats(seen.def_users, e.a_id)) return i;
        break;
      case DEF_GROUP_OBJ:
        if (single(seen.def_group)) return i;
        seen.def_group_perm = e.a_perm;
        break;
      case DEF_GROUP:
        if (repeats(seen.def_groups, e.a_id)) return i;
        break;
      case DEF_CLASS_OBJ:
        if (single(seen.def_class)) return i;
        seen.def_class_perm = e.a_perm;
        break;
      case DEF_OTHER_OBJ:
        if (single(seen.def_other)) return i;
        break;
      default:
        return -1;
    }
  }

  if (!seen.owner || !seen.group || !seen.klass || !seen.other) return -1;
  if (seen.users == 0 && seen.groups == 0 && seen.class_perm != seen.group_perm)
    return -1;
  if (seen.def_group && seen.def_users == 0 && seen.def_groups == 0 &&
      (!seen.def_class || seen.def_class_perm != seen.def_group_perm))
    return -1;
  return 0;
}
AMBER_WEAK_ALIAS(_aclsort, aclsort);
