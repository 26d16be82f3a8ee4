// The first occurrence of one string in another.
#include <string.h>

#include "support/types.h"

using amber::usize;

// A null or empty needle matches at the start. Candidates are the positions
// of the needle's first byte, found with the fast byte scan.
extern "C" char* strstr(const char* haystack, const char* needle) {
  if (!needle || !*needle) return const_cast<char*>(haystack);
  const usize rest = strlen(needle + 1);
  for (const char* p = haystack; (p = strchr(p, *needle)) != nullptr; ++p)
    if (strncmp(p + 1, needle + 1, rest) == 0) return const_cast<char*>(p);
  return nullptr;
}
