/*
 * Forwards each call to the host's versioned entry point with layout number 2 and hands its result
 * back unchanged.
 */
#include "frame/status.h"

// The library is built for this status-record layout; the host checks it.
static_assert(_STAT_VER == 2);
// A header whose record differs in these places stops the build, before any caller can misread a
// field.
static_assert(sizeof(struct stat) == 136);
static_assert(__builtin_offsetof(struct stat, st_mode) == 20);
static_assert(__builtin_offsetof(struct stat, st_size) == 48);
static_assert(__builtin_offsetof(struct stat, st_blksize) == 80);

extern "C" {
int _stat(const char* path, struct stat* buf) {
  return _xstat(_STAT_VER, path, buf);
}
int _lstat(const char* path, struct stat* buf) {
  return _lxstat(_STAT_VER, path, buf);
}
int _fstat(int fd, struct stat* buf) { return _fxstat(_STAT_VER, fd, buf); }
int _mknod(const char* path, mode_t mode, dev_t dev) {
  return _xmknod(_STAT_VER, path, mode, dev);
}
}
