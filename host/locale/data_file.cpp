// Whole-file reads for locale data and message catalogues.
#include "locale/data_file.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "locale/categories.h"

namespace host::locale {
namespace {

// Reads whole files into heap buffers and builds the paths they are found under. read_file opens
// the file, checks its size against the limit and hands the descriptor to read_all, which loops
// until all bytes have arrived, because a single read may return fewer than asked. On success the
// caller owns the buffer and frees it.
bool read_all(int fd, char* into, u32 size) {
  u32 got = 0;
  while (got < size) {
    int n = _read(fd, into + got, size - got);
    if (n < 0) return false;
    if (n == 0) {  // the file shrank under us
      errno = EIO;
      return false;
    }
    got += static_cast<u32>(n);
  }
  return true;
}

}  // namespace

bool read_file(const char* path, FileData& out, u32 limit) {
  int fd = _open(path, O_RDONLY);
  if (fd < 0) return false;
  struct stat st;
  char* bytes = nullptr;
  bool ok = _fxstat(_STAT_VER, fd, &st) == 0;
  if (ok && (st.st_size < 0 || static_cast<u32>(st.st_size) > limit)) {
    errno = EFBIG;
    ok = false;
  }
  u32 size = ok ? static_cast<u32>(st.st_size) : 0;
  if (ok) ok = (bytes = static_cast<char*>(malloc(size + 1))) != nullptr;
  if (ok) ok = read_all(fd, bytes, size);
  // _close may change errno, so the value left by the failing step is put back for the caller.
  int saved = errno;
  _close(fd);
  errno = saved;
  if (!ok) {
    free(bytes);
    return false;
  }
  bytes[size] = '\0';
  out.bytes = bytes;
  out.size = size;
  return true;
}

bool readable(const char* path) {
  int fd = _open(path, O_RDONLY);
  if (fd < 0) return false;
  _close(fd);
  return true;
}

bool locale_path(char (&buf)[path_room], const char* name, const char* part) {
  int dl = sizeof locale_dir - 1, nl = length(name), pl = length(part);
  // The longest catalogue path needs 16 + 14 + 1 + 26 + 1 = 58 bytes with its NUL, within the 64.
  if (dl + nl + 1 + pl + 1 > path_room) return false;
  __builtin_memcpy(buf, locale_dir, dl);
  __builtin_memcpy(buf + dl, name, nl);
  buf[dl + nl] = '/';
  __builtin_memcpy(buf + dl + nl + 1, part, pl + 1);
  return true;
}

}  // namespace host::locale
