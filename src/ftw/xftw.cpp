// _xftw, the walk behind ftw: directories reported before their contents,
// links followed, and at the depth limit the directory's own stream closed
// around each entry.
#include <dirent.h>
#include <errno.h>
#include <ftw.h>
#include <stdlib.h>
#include <string.h>

#include "frame/status.h"

namespace {

using Visit = int (*)(const char*, const struct stat*, int);

bool is_dot_or_dotdot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

// The status record is always the library's own (version 2), whatever
// version the caller names.
extern "C" int _xftw(int, const char* path, Visit fn, int depth) {
  struct stat st;
  if (_stat(path, &st) < 0) {
    int failure = errno;
    bool link = _lstat(path, &st) == 0 && S_ISLNK(st.st_mode);
    errno = failure;
    if (link || errno == EACCES) return fn(path, &st, FTW_NS);
    return -1;
  }
  if (!S_ISDIR(st.st_mode)) return fn(path, &st, FTW_F);
  DIR* dir = _opendir(path);
  if (!dir) return errno == EACCES ? fn(path, &st, FTW_DNR) : -1;
  int r = fn(path, &st, FTW_D);
  if (r != 0) {
    _closedir(dir);
    return r;
  }
  size_t length = strlen(path);
  size_t slash = length != 0 && path[length - 1] != '/';
  while (struct dirent* e = _readdir(dir)) {
    if (is_dot_or_dotdot(e->d_name)) continue;
    size_t name_length = strlen(e->d_name);
    auto* sub = static_cast<char*>(_libc_malloc(length + slash + name_length + 1));
    if (!sub) {
      _closedir(dir);
      errno = ENOMEM;
      return -1;
    }
    memcpy(sub, path, length);
    sub[length] = '/';
    memcpy(sub + length + slash, e->d_name, name_length + 1);
    long here = 0;
    if (depth <= 1) {
      here = _telldir(dir);
      int closed = _closedir(dir);
      dir = nullptr;
      if (closed < 0) {
        _libc_free(sub);
        return -1;
      }
    }
    r = _xftw(_XFTWVER, sub, fn, depth - 1);
    _libc_free(sub);
    if (r != 0) {
      if (dir) _closedir(dir);
      return r;
    }
    if (!dir) {
      dir = _opendir(path);
      if (!dir) return -1;
      _seekdir(dir, here);
    }
  }
  _closedir(dir);
  return 0;
}
