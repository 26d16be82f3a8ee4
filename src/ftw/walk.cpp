// The walk of one object of nftw and, for a directory, of its entries.
#include <dirent.h>
#include <errno.h>
#include <string.h>
#include <unistd.h>

#include "frame/status.h"
#include "ftw/walk_state.h"

namespace ftw {
namespace {

// Closes the stream of the oldest open ancestor, remembering where it was
// reading. Streams close from the root down, so the open ones are always
// the innermost levels. False when no ancestor holds a stream.
bool oldclose(Level* sp) {
  if (!sp) return false;
  while (sp->last && sp->last->fd) sp = sp->last;
  if (!sp->fd) return false;
  sp->here = _telldir(sp->fd);
  _closedir(sp->fd);
  sp->fd = nullptr;
  return true;
}

// Changes to the directory whose path in the buffer ends at cut.
int chdir_to(char* cut) {
  char kept = *cut;
  *cut = '\0';
  int r = _chdir(fullpath);
  *cut = kept;
  return r;
}

// Returns from this level's directory to the one the walk was in before:
// the parent when the walk was inside it, checked by device and inode,
// else the nearest ancestor that the walk was inside, else the start.
int back_out(const Level* me) {
  const Level* up = me->last;
  if (up->comp) {
    struct stat st;
    if (_chdir("..") == 0 && statf(".", &st) == 0 && st.st_dev == up->dev &&
        st.st_ino == up->inode)
      return 0;
  }
  while (up && !up->comp) up = up->last;
  if (up) return chdir_to(up->comp);
  char kept = *cwd_end;
  *cwd_end = '\0';
  int r = _chdir(cwd);
  *cwd_end = kept;
  return r;
}

bool is_dot_or_dotdot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Whether an ancestor is the same directory (a loop through links).
bool seen_above(const Level* me) {
  for (const Level* up = me->last; up; up = up->last)
    if (up->dev == me->dev && up->inode == me->inode) return true;
  return false;
}

}  // namespace

// Walks the object whose path in the buffer ends at end; its name starts
// at tmppath + state->base. The result is 0, the walk function's first
// non-zero result, or -1 on error.
int walk(char* end, Visit fn, int depth, Level* last) {
  Level me{last, nullptr, nullptr, 0, 0, 0};
  // The name for system calls: the entry's own name inside the parent
  // directory, or the absolute path when the walk could not enter it.
  const char* name = tmppath;
  if ((curflags & FTW_CHDIR) && last) name = last->comp ? last->comp : fullpath;

  struct stat st;
  int type;
  if (statf(name, &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      type = FTW_D;
      if (depth <= 1) oldclose(last);
      me.fd = _opendir(name);
      if (!me.fd && errno == EMFILE && oldclose(last)) {
        me.fd = _opendir(name);
        if (me.fd) depth = 1;
      }
      if (!me.fd) {
        type = FTW_DNR;
        if (errno != EACCES) return -1;
      }
    } else {
      type = S_ISLNK(st.st_mode) ? FTW_SL : FTW_F;
    }
  } else {
    int failure = errno;
    if (statf == _stat && _lstat(name, &st) == 0 && S_ISLNK(st.st_mode)) {
      type = FTW_SLN;
      errno = ENOENT;
    } else {
      errno = failure;
      type = FTW_NS;
      if (errno != EACCES) return -1;
    }
  }

  if ((curflags & FTW_MOUNT) && type != FTW_NS && st.st_dev != cur_mount) {
    if (me.fd) _closedir(me.fd);
    return 0;
  }

  int result = 0;
  state->quit = 0;
  if (!(type == FTW_D && (curflags & FTW_DEPTH)))
    result = fn(tmppath, &st, type, state);

  bool entered = false;
  if (result == 0 && type == FTW_D && !(state->quit & FTW_PRUNE)) {
    char* own_end = end;
    if (end != tmppath && end[-1] != '/') *end++ = '/';
    if (curflags & FTW_CHDIR) {
      *end = '\0';
      if (_chdir(name) == 0) {
        me.comp = end;
        entered = true;
      }
    }
    me.dev = st.st_dev;
    me.inode = st.st_ino;
    bool loop = !(curflags & FTW_PHYS) && seen_above(&me);
    int saved_base = state->base;
    state->base = static_cast<int>(end - tmppath);
    while (!loop && me.fd) {
      struct dirent* e = _readdir(me.fd);
      if (!e) break;
      if (e->d_ino == 0 || is_dot_or_dotdot(e->d_name)) continue;
      size_t len = strlen(e->d_name);
      if (static_cast<size_t>(end - tmppath) + len >= static_cast<size_t>(path_max)) {
        errno = ENAMETOOLONG;
        result = -1;
        break;
      }
      memcpy(end, e->d_name, len + 1);
      ++state->level;
      result = walk(end + len, fn, depth - 1, &me);
      --state->level;
      if (result != 0) break;
      if (!me.fd) {
        // A deeper level borrowed this stream: reopen and resume.
        *end = '\0';
        me.fd = _opendir(curflags & FTW_CHDIR ? fullpath : tmppath);
        if (!me.fd) {
          result = -1;
          break;
        }
        _seekdir(me.fd, me.here);
      }
    }
    state->base = saved_base;
    *own_end = '\0';
    if ((curflags & FTW_DEPTH) && result == 0) {
      state->quit = 0;
      result = fn(tmppath, &st, FTW_DP, state);
    }
  }

  if (entered && last) {
    int failure = errno;
    if (back_out(&me) != 0)
      result = -1;
    else
      errno = failure;
  }
  if (me.fd) {
    int failure = errno;
    _closedir(me.fd);
    errno = failure;
  }
  return result;
}

}  // namespace ftw
