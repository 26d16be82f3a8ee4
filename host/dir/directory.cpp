// Directory streams over Linux's getdents, whose records are this system's
// struct dirent.
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>

#include "kernel/syscall.h"
#include "root/root.h"
#include "support/export.h"

using namespace host;

namespace host {
namespace {

// _readdir hands out pointers straight into the buffer getdents filled, with no copying, so these
// offsets must match the kernel's record exactly.
static_assert(__builtin_offsetof(struct dirent, d_off) == 4);
static_assert(__builtin_offsetof(struct dirent, d_reclen) == 8);
static_assert(__builtin_offsetof(struct dirent, d_name) == 10);

constexpr int linux_directory = 0200000, linux_cloexec = 02000000;
constexpr int seek_set = 0;

}  // namespace
}  // namespace host

extern "C" DIR* _opendir(const char* path) {
  root::Path p(path);
  i32 fd = call(nr::open, p.get(), linux_directory | linux_cloexec);
  if (failed(fd)) {
    fail(fd);
    return nullptr;
  }
  // One allocation holds the stream and, right behind it, its DIRBUF-byte buffer, so a single free
  // releases both.
  auto* dir = static_cast<DIR*>(malloc(sizeof(DIR) + DIRBUF));
  if (!dir) {
    call(nr::close, fd);
    errno = ENOMEM;
    return nullptr;
  }
  *dir = DIR{fd, 0, 0, reinterpret_cast<char*>(dir + 1), 0};
  return dir;
}
AMBER_WEAK_ALIAS(_opendir, opendir);

// Null at the end (errno unchanged) and on failure (errno set).
extern "C" struct dirent* _readdir(DIR* dir) {
  // Both fields start at 0, so the first call already reads from the kernel.
  if (dir->dd_loc >= dir->dd_size) {
    i32 n = call(nr::getdents, dir->dd_fd, dir->dd_buf, DIRBUF);
    if (failed(n)) {
      fail(n);
      return nullptr;
    }
    if (n == 0) return nullptr;
    dir->dd_size = n;
    dir->dd_loc = 0;
  }
  auto* e = reinterpret_cast<struct dirent*>(dir->dd_buf + dir->dd_loc);
  dir->dd_loc += e->d_reclen;
  // d_off is the position after this record, so _telldir names the entry that the next _readdir
  // returns.
  dir->dd_off = e->d_off;
  return e;
}
AMBER_WEAK_ALIAS(_readdir, readdir);

extern "C" long _telldir(DIR* dir) { return dir->dd_off; }
AMBER_WEAK_ALIAS(_telldir, telldir);

extern "C" void _seekdir(DIR* dir, long pos) {
  if (failed(call(nr::lseek, dir->dd_fd, pos, seek_set))) return;
  // Emptying the buffer makes the next _readdir fetch from the new position; otherwise it would go
  // on serving records read before the seek.
  dir->dd_loc = dir->dd_size = 0;
  dir->dd_off = pos;
}
AMBER_WEAK_ALIAS(_seekdir, seekdir);

extern "C" int _closedir(DIR* dir) {
  // The result is kept so that a failed close still frees the stream.
  i32 r = call(nr::close, dir->dd_fd);
  free(dir);
  return result(r);
}
AMBER_WEAK_ALIAS(_closedir, closedir);
