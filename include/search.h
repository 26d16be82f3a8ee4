/* Searching caller-owned tables: binary search trees, linear and binary
   search of arrays, and the process's one hash table of string keys. */
#ifndef _SEARCH_H
#define _SEARCH_H

#ifdef __cplusplus
extern "C" {
#endif

#define _AMBER_NEED_size_t
#include <sys/_common.h>

/* A hash-table entry: the caller's key string and data, stored as given. */
typedef struct entry {
  char *key;
  void *data;
} ENTRY;

typedef enum { FIND, ENTER } ACTION;

/* The visits of a tree node that twalk reports. */
typedef enum { preorder, postorder, endorder, leaf } VISIT;

int _hcreate(size_t nel);
int hcreate(size_t nel);
ENTRY *_hsearch(ENTRY item, ACTION action);
ENTRY *hsearch(ENTRY item, ACTION action);
void _hdestroy(void);
void hdestroy(void);

void *_tsearch(const void *key, void **rootp,
               int (*compar)(const void *, const void *));
void *tsearch(const void *key, void **rootp,
              int (*compar)(const void *, const void *));
void *_tfind(const void *key, void *const *rootp,
             int (*compar)(const void *, const void *));
void *tfind(const void *key, void *const *rootp,
            int (*compar)(const void *, const void *));
void *_tdelete(const void *key, void **rootp,
               int (*compar)(const void *, const void *));
void *tdelete(const void *key, void **rootp,
              int (*compar)(const void *, const void *));
void _twalk(const void *root, void (*action)(const void *, VISIT, int));
void twalk(const void *root, void (*action)(const void *, VISIT, int));

void *_lfind(const void *key, const void *base, size_t *nelp, size_t width,
             int (*compar)(const void *, const void *));
void *lfind(const void *key, const void *base, size_t *nelp, size_t width,
            int (*compar)(const void *, const void *));
void *_lsearch(const void *key, void *base, size_t *nelp, size_t width,
               int (*compar)(const void *, const void *));
void *lsearch(const void *key, void *base, size_t *nelp, size_t width,
              int (*compar)(const void *, const void *));

void *bsearch(const void *key, const void *base, size_t nel, size_t width,
              int (*compar)(const void *, const void *));

#ifdef __cplusplus
}
#endif

#endif
