// An anonymous temporary stream: a fresh name in the temporary directory,
// created exclusively and removed at once, so the file goes when the
// stream is closed.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "tempfiles/name_counter.h"

namespace {
// A backspace before the X's keeps these names apart from tmpnam's.
constexpr char xs[] = "\bXXXXXX";
constexpr int attempts = 26;
}  // namespace

// The file is created with O_EXCL and mode 0600: a name that appeared
// since mktemp looked (a link planted in the shared directory, say) is
// never opened, and another name is tried.
extern "C" FILE* tmpfile() {
  char name[L_tmpnam + 1];
  for (int i = 0; i < attempts; ++i) {
    strcpy(name, P_tmpdir);
    strcat(name, tempfiles::tmpfile_counter.text());
    strcat(name, xs);
    tempfiles::tmpfile_counter.advance();
    if (!*_mktemp(name)) continue;
    int fd = _open(name, O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd == -1) {
      if (errno == EEXIST) continue;
      return nullptr;
    }
    FILE* f = _fdopen(fd, "w+");
    _unlink(name);
    if (!f) _close(fd);
    return f;
  }
  errno = EEXIST;
  return nullptr;
}
