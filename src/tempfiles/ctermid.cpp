// The name of the controlling terminal.
#include <stdio.h>
#include <string.h>

#include "support/export.h"

namespace {
constexpr char terminal[] = "/dev/tty";
// Nine bytes counting the NUL, so the copy below exactly fills an L_ctermid buffer.
static_assert(sizeof terminal == L_ctermid);
char area[L_ctermid];
}  // namespace

extern "C" char* _ctermid(char* s) {
  // With a null s, every call returns the same static area.
  char* out = s ? s : area;
  memcpy(out, terminal, sizeof terminal);
  return out;
}
AMBER_WEAK_ALIAS(_ctermid, ctermid);
