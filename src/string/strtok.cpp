// Splitting a string into tokens, with one saved position for the process.
#include <string.h>

#include "support/types.h"

using amber::usize;

namespace {
char* saved = nullptr;
}

extern "C" char* strtok(char* s, const char* delim) {
  char* p = s ? s : saved;
  if (!p) return nullptr;
  p += strspn(p, delim);
  if (!*p) return nullptr;  // only separators: the saved position stays
  char* end = strpbrk(p, delim);
  if (end) {
    *end = '\0';
    saved = end + 1;
  } else {
    saved = nullptr;
  }
  return p;
}
