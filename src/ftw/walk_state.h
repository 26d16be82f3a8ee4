// The state of one nftw walk, shared by the walk and its helpers. It lives
// in process-wide statics, so a walk function must not start another walk.
#pragma once

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>

namespace ftw {

using Visit = int (*)(const char*, const struct stat*, int, struct FTW*);
using StatusFunction = int (*)(const char*, struct stat*);

// One open directory level, on the walk's stack.
struct Level {
  Level* last;   // the parent level; null at the top
  DIR* fd;       // null while closed to spare a stream
  char* comp;    // where this directory's entry names start in the path,
                 // once the walk is inside it (FTW_CHDIR)
  long here;     // the read position saved while the stream is closed
  dev_t dev;
  ino_t inode;
};
static_assert(sizeof(Level) == 24);
static_assert(__builtin_offsetof(Level, fd) == 4);
static_assert(__builtin_offsetof(Level, here) == 12);
static_assert(__builtin_offsetof(Level, inode) == 20);

static_assert(sizeof(struct FTW) == 12);

// A path of at most this many characters, below a current directory of at
// most the same length.
constexpr int path_max = 1024;

extern int curflags;
extern StatusFunction statf;
extern dev_t cur_mount;
extern char* tmppath;    // the path passed to the walk function
extern char* fullpath;   // its absolute form (FTW_CHDIR)
extern char* cwd;        // the starting directory (FTW_CHDIR), up to cwd_end
extern char* cwd_end;
extern struct FTW* state;

int walk(char* end, Visit fn, int depth, Level* last);

}  // namespace ftw
