// The name of the current user: the login name, else the name of the real
// user number's entry.
#include <pwd.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "support/export.h"

namespace {
char res[L_cuserid];
}

// A name that does not fit the L_cuserid bytes fails like a missing one.
extern "C" char* _cuserid(char* s) {
  char* out = s ? s : res;
  const char* name = _getlogin();
  if (!name || !*name) {
    struct passwd* pw = _getpwuid(_getuid());
    name = pw ? pw->pw_name : nullptr;
  }
  size_t n = name ? strlen(name) : 0;
  if (!name || n >= L_cuserid) {
    if (name) errno = ERANGE;
    out[0] = '\0';
    return nullptr;
  }
  memcpy(out, name, n + 1);
  return out;
}
AMBER_WEAK_ALIAS(_cuserid, cuserid);
