// A new allocation holding a free name in the first usable directory of
// TMPDIR, the argument, "/var/tmp/" and "/tmp", with up to five letters of
// the caller's prefix.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "support/export.h"
#include "support/types.h"
#include "tempfiles/name_counter.h"

using amber::usize;

namespace {

constexpr int write_and_search = W_OK | X_OK;
constexpr usize prefix_room = 5, least_directory = 9;
// '/', the prefix, the counter, the X's and the zero byte.
constexpr usize name_room = 1 + prefix_room + 3 + 6 + 1;

// Copies a usable directory into out without one trailing '/'.
bool usable(const char* dir, char* out) {
  if (!dir || !*dir || _access(dir, write_and_search) != 0) return false;
  usize n = strlen(dir);
  memcpy(out, dir, n + 1);
  if (out[n - 1] == '/') out[n - 1] = '\0';
  return true;
}

}  // namespace

extern "C" char* _tempnam(const char* dir, const char* prefix) {
  const char* tmpdir = getenv("TMPDIR");
  usize room = amber::max(tmpdir ? strlen(tmpdir) : 0, dir ? strlen(dir) : 0);
  room = amber::max(room, least_directory) + name_room;
  char* name = static_cast<char*>(_libc_malloc(room));
  if (!name) return nullptr;
  if (!usable(tmpdir, name) && !usable(dir, name) &&
      !usable(P_tmpdir, name) && !usable("/tmp", name)) {
    _libc_free(name);
    return nullptr;
  }
  strcat(name, "/");
  if (prefix) strncat(name, prefix, prefix_room);
  strcat(name, tempfiles::tempnam_counter.text());
  strcat(name, "XXXXXX");
  tempfiles::tempnam_counter.advance();
  if (!*_mktemp(name)) {
    _libc_free(name);
    return nullptr;
  }
  return name;
}
AMBER_WEAK_ALIAS(_tempnam, tempnam);
