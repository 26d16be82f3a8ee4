// Names in the temporary directory: the directory, a counter and a
// template for mktemp.
#include <stdio.h>
#include <string.h>

#include "tempfiles/name_counter.h"

namespace {
char area[L_tmpnam];
constexpr char xs[] = "XXXXXX";
static_assert(sizeof P_tmpdir - 1 + 3 + sizeof xs <= L_tmpnam);
}  // namespace

extern "C" char* tmpnam(char* s) {
  char* out = s ? s : area;
  strcpy(out, P_tmpdir);
  strcat(out, tempfiles::tmpnam_counter.text());
  strcat(out, xs);
  tempfiles::tmpnam_counter.advance();
  return _mktemp(out);
}
