// nftw: sets up the path buffer and the walk's parameters, then walks.
#include <errno.h>
#include <ftw.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "frame/status.h"
#include "ftw/walk_state.h"
#include "support/export.h"

namespace ftw {

int curflags;
StatusFunction statf;
dev_t cur_mount;
char* tmppath;
char* fullpath;
char* cwd;
char* cwd_end;
struct FTW* state;  // allocated on the first walk and kept

}  // namespace ftw

using namespace ftw;

namespace {

// The buffer's pointers are only valid during the walk.
struct BufferInUse {
  ~BufferInUse() { tmppath = fullpath = cwd = cwd_end = nullptr; }
};

}  // namespace

extern "C" int _nftw(const char* path, Visit fn, int depth, int flags) {
  if (!state) {
    state = static_cast<struct FTW*>(malloc(sizeof(struct FTW)));
    if (!state) return -1;
  }
  // The current directory and its NUL, a '/', the path and its NUL, and
  // room for the '/' that a directory of the longest path gets.
  char buffer[(path_max + 1) + 1 + (path_max + 1) + 1];
  BufferInUse in_use;
  char* p = buffer;
  if (flags & FTW_CHDIR) {
    if (!_getcwd(buffer, path_max + 1)) return -1;
    p += strlen(buffer);
  }
  cwd = buffer;
  cwd_end = p;
  if ((flags & FTW_CHDIR) && path[0] != '/') {
    *p++ = '/';
    fullpath = buffer;
  } else {
    fullpath = p;
  }
  tmppath = p;
  int n = 0, base = 0;
  for (; n <= path_max && path[n]; ++n)
    if ((p[n] = path[n]) == '/') base = n + 1;
  if (n > path_max) {
    errno = ENAMETOOLONG;
    return -1;
  }
  p[n] = '\0';

  curflags = flags;
  statf = flags & FTW_PHYS ? _lstat : _stat;
  if (flags & FTW_MOUNT) {
    struct stat st;
    if (statf(tmppath, &st) < 0) return -1;
    cur_mount = st.st_dev;
  }
  state->base = base;
  state->level = 0;
  int result = walk(p + n, fn, depth, nullptr);

  *cwd_end = '\0';
  if (flags & FTW_CHDIR) {
    int saved = errno;
    _chdir(buffer);
    errno = saved;
  }
  return result;
}
AMBER_WEAK_ALIAS(_nftw, nftw);
