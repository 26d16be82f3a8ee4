// Level identifier to text: the alias form or the full form of an active
// level, the identifier in decimal otherwise, copied into the caller's
// buffer.
#include <mac.h>
#include <stdio.h>
#include <string.h>

#include "security/level_database.h"
#include "security/level_file.h"
#include "security/level_text.h"
#include "security/name_file.h"
#include "support/export.h"

namespace amber::security {
namespace {

struct Result {
  Outcome outcome;
  int value;  // the size needed, or 0 / 1 (decimal form of an inactive level)
};

// Copies the text with its NUL, or with bufsize 0 gives the size needed.
Result deliver(Text text, char* buf, int bufsize, int value) {
  const int needed = static_cast<int>(text.length) + 1;
  if (bufsize == 0) return {Outcome::ok, needed};
  if (bufsize < needed) return {Outcome::no_space, -1};
  memcpy(buf, text.text, text.length);
  buf[text.length] = '\0';
  return {Outcome::ok, value};
}

Result level_out(level_t lid, char* buf, int bufsize, int format) {
  LevelRecord level;
  if (Outcome o = read_level(lid, level); o != Outcome::ok) return {o, -1};
  if (format != LVL_ALIAS && format != LVL_FULL) return {Outcome::invalid, -1};

  const bool active = level.status == LevelStatus::active;
  if (active && format == LVL_FULL) {
    Text text;
    if (Outcome o = full_form(level, text); o != Outcome::ok) return {o, -1};
    return deliver(text, buf, bufsize, 0);
  }
  if (active) {
    NameFile aliases(alias_file);
    if (!aliases.is_open()) return {Outcome::denied, -1};
    if (Name alias; aliases.name_of(lid, alias))
      return deliver({alias.text, alias.length}, buf, bufsize, 0);
  }
  // Identifiers reach here only when their record could be read, so they
  // are far below the top of the range and fit the buffer.
  char decimal[11];
  int length = sprintf(decimal, "%d", static_cast<int>(lid));
  return deliver({decimal, static_cast<unsigned>(length)}, buf, bufsize,
                 active ? 0 : 1);
}

}  // namespace
}  // namespace amber::security

using namespace amber::security;

extern "C" int _lvlout(const level_t* lidp, char* buf, int bufsize, int format) {
  Result r = level_out(*lidp, buf, bufsize, format);
  errno = static_cast<int>(r.outcome);
  return r.value;
}
AMBER_WEAK_ALIAS(_lvlout, lvlout);
