/* Walking a directory tree: nftw and the older ftw. */
#ifndef _FTW_H
#define _FTW_H

#include <sys/types.h>
#include <sys/stat.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Flags of nftw, ORed. */
#define FTW_PHYS 1  /* report symbolic links instead of following them */
#define FTW_MOUNT 2 /* stay on the starting path's file system */
#define FTW_CHDIR 4 /* change into each directory while reading it */
#define FTW_DEPTH 8 /* report a directory after its contents */

/* The kind of object passed to the walk function. */
#define FTW_F 0   /* not a directory (nor, with FTW_PHYS, a link) */
#define FTW_D 1   /* a directory, before its contents */
#define FTW_DNR 2 /* a directory that cannot be read */
#define FTW_NS 3  /* status unavailable */
#define FTW_SL 4  /* a symbolic link (FTW_PHYS) */
#define FTW_DP 6  /* a directory, after its contents (FTW_DEPTH) */
#define FTW_SLN 7 /* a symbolic link to nothing (without FTW_PHYS) */

/* Where nftw's function finds the object's name and depth. Setting
   FTW_PRUNE in quit, in the call for a directory, keeps the walk out of
   it. */
struct FTW {
  int quit;
  int base;  /* offset of the last component in the path */
  int level; /* 0 for the starting path */
};
#define FTW_PRUNE 4

/* The status-record version that ftw passes to _xftw. */
#define _XFTWVER 2

int _nftw(const char *path,
          int (*fn)(const char *, const struct stat *, int, struct FTW *),
          int depth, int flags);
int nftw(const char *path,
         int (*fn)(const char *, const struct stat *, int, struct FTW *),
         int depth, int flags);
int _xftw(int version, const char *path,
          int (*fn)(const char *, const struct stat *, int), int depth);

#if defined(__GNUC__)
__attribute__((__unused__))
#endif
static int _ftw(const char *path,
                int (*fn)(const char *, const struct stat *, int), int depth) {
  return _xftw(_XFTWVER, path, fn, depth);
}
#define ftw(path, fn, depth) _ftw(path, fn, depth)

#ifdef __cplusplus
}
#endif

#endif
