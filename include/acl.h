/* Access control lists: the entry record, the entry types in their
   canonical order, and aclsort, which puts a list into that order and checks
   that it is well formed. */
#ifndef _ACL_H
#define _ACL_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One entry, 12 bytes: type, user or group id (ignored for the single
   entries), permissions. */
struct acl {
  int a_type;
  uid_t a_id;
  unsigned short a_perm;
};

#define USER_OBJ 0x1   /* the owner: exactly one */
#define USER 0x2       /* an additional user: any, ids distinct */
#define GROUP_OBJ 0x4  /* the owning group: exactly one */
#define GROUP 0x8      /* an additional group: any, ids distinct */
#define CLASS_OBJ 0x10 /* upper bound of the group and additional entries */
#define OTHER_OBJ 0x20 /* everyone else: exactly one */
#define ACL_DEFAULT 0x10000 /* the default entries: at most one of each single */
#define DEF_USER_OBJ (ACL_DEFAULT | USER_OBJ)
#define DEF_USER (ACL_DEFAULT | USER)
#define DEF_GROUP_OBJ (ACL_DEFAULT | GROUP_OBJ)
#define DEF_GROUP (ACL_DEFAULT | GROUP)
#define DEF_CLASS_OBJ (ACL_DEFAULT | CLASS_OBJ)
#define DEF_OTHER_OBJ (ACL_DEFAULT | OTHER_OBJ)

/* Sorts the entries by type, then id. With calclass nonzero the class entry
   receives the union of the additional and owning-group permissions.
   Returns 0 for a valid list, -1 for an unknown type or missing or
   inconsistent entries, else the index (in the sorted list) of the first
   entry that repeats a single entry or an id. */
int _aclsort(int nentries, int calclass, struct acl *aclbufp);
int aclsort(int nentries, int calclass, struct acl *aclbufp);

#ifdef __cplusplus
}
#endif

#endif
