// Joining an argument vector into one command string: blank-separated, a
// string holding a blank, tab or quote put between double quotes with its
// double quotes escaped.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "support/types.h"

using amber::usize;

namespace {

bool needs_quotes(const char* s) { return strpbrk(s, " \t'\"") != nullptr; }

usize count_quotes(const char* s) {
  usize n = 0;
  for (; (s = strchr(s, '"')) != nullptr; ++s) ++n;
  return n;
}

}  // namespace

extern "C" char* argvtostr(char** argv) {
  if (!argv || !argv[0]) return nullptr;
  // The same long string may stand in the vector many times: a total that
  // passes the top of the address space cannot be allocated.
  usize size = 0;
  for (char** a = argv; *a; ++a) {
    usize n = strlen(*a);
    usize extra = needs_quotes(*a) ? 3 + count_quotes(*a) : 1;
    if (__builtin_add_overflow(size, n, &size) ||
        __builtin_add_overflow(size, extra, &size)) {
      errno = ENOMEM;
      return nullptr;
    }
  }
  char* out = static_cast<char*>(malloc(size));
  if (!out) return nullptr;
  char* p = out;
  for (char** a = argv; *a; ++a) {
    const char* s = *a;
    if (!needs_quotes(s)) {
      usize n = strlen(s);
      memcpy(p, s, n);
      p += n;
    } else {
      *p++ = '"';
      // Runs between double quotes move as blocks.
      for (const char* q; (q = strchr(s, '"')) != nullptr; s = q + 1) {
        memcpy(p, s, static_cast<usize>(q - s));
        p += q - s;
        *p++ = '\\';
        *p++ = '"';
      }
      usize n = strlen(s);
      memcpy(p, s, n);
      p += n;
      *p++ = '"';
    }
    *p++ = ' ';
  }
  p[-1] = '\0';  // the last separator ends the string
  return out;
}
