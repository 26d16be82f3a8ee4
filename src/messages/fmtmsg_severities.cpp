// Severity words of the classified messages: the four built-in ones, the
// words a program adds with addseverity, and the descriptions of the
// environment variable SEV_LEVEL ("keyword,level,word" separated by
// colons; a backslash makes the next character literal).
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "messages/classified.h"
#include "support/export.h"
#include "support/types.h"

namespace messages::classified {
namespace {

Severity sevstrs[] = {
    {MM_HALT, "", "HALT", &sevstrs[1]},
    {MM_ERROR, "", "ERROR", &sevstrs[2]},
    {MM_WARNING, "", "WARNING", &sevstrs[3]},
    {MM_INFO, "", "INFO", nullptr},
};
constexpr int highest_builtin = MM_INFO;

Severity* pstdsevs = sevstrs;
Severity* paugsevs;  // added by addseverity, newest first
Severity* penvsevs;  // from SEV_LEVEL, in its order
bool sevlook = true;
char* sevspace;      // the copy of SEV_LEVEL the entries point into
char* leftoff;       // where the next description starts

Severity* find(Severity* list, int level) {
  for (; list; list = list->next)
    if (list->level == level) return list;
  return nullptr;
}

bool is_separator(char c) { return c == ':' || c == ','; }

// The first unescaped separator at or after p, or null at the end.
char* next_separator(char* p) {
  for (; *p; ++p) {
    if (*p == '\\' && p[1])
      ++p;
    else if (is_separator(*p))
      return p;
  }
  return nullptr;
}

// The first unescaped ':' at or after p, or null.
char* next_colon(char* p) {
  while ((p = next_separator(p)) && *p != ':') ++p;
  return p;
}

// Drops the escaping backslashes of a text in place.
char* unescape(char* s) {
  char* out = s;
  for (char* p = s; *p; ++p) {
    if (*p == '\\' && p[1]) ++p;
    *out++ = *p;
  }
  *out = '\0';
  return s;
}

// Parses the description at leftoff; false when parsing has ended.
bool parse_one(Severity**& tail) {
  char* keyword = leftoff;
  char* sep = next_separator(keyword);
  while (sep && *sep == ':') {
    keyword = sep + 1;
    sep = next_separator(keyword);
  }
  if (!sep) return false;
  *sep = '\0';
  char* level = sep + 1;
  sep = next_separator(level);
  if (!sep || *sep != ',') {
    leftoff = sep ? sep + 1 : nullptr;
    return leftoff != nullptr;
  }
  *sep = '\0';
  char* string = sep + 1;
  char* end;
  unescape(level);
  long value = strtol(level, &end, 0);
  if (value <= highest_builtin || *end != '\0') {
    leftoff = next_colon(string) ? string : nullptr;
    return leftoff != nullptr;
  }
  char* colon = next_colon(string);
  if (colon) *colon = '\0';
  leftoff = colon ? colon + 1 : nullptr;
  auto* entry = static_cast<Severity*>(_libc_malloc(sizeof(Severity)));
  if (!entry) return false;
  *entry = {int(value), unescape(keyword), unescape(string), nullptr};
  *tail = entry;
  tail = &entry->next;
  return leftoff != nullptr;
}

}  // namespace

void read_sev_level() {
  if (!sevlook) return;
  sevlook = false;
  const char* value = getenv("SEV_LEVEL");
  if (!value) return;
  amber::usize size = strlen(value) + 1;
  sevspace = static_cast<char*>(_libc_malloc(size));
  if (!sevspace) return;
  leftoff = static_cast<char*>(__builtin_memcpy(sevspace, value, size));
  Severity** tail = &penvsevs;
  while (parse_one(tail)) {
  }
  // No description was kept, so nothing points into the copy.
  if (!penvsevs) {
    _libc_free(sevspace);
    sevspace = nullptr;
  }
}

const char* severity_string(int level) {
  Severity* const lists[] = {pstdsevs, paugsevs, penvsevs};
  for (Severity* list : lists)
    if (Severity* e = find(list, level)) return e->string;
  return nullptr;
}

}  // namespace messages::classified

using namespace messages::classified;

// The caller's string is kept, not copied. Levels 1-4 cannot be changed.
extern "C" int _addseverity(int severity, const char* string) {
  if (severity <= highest_builtin) {
    errno = EINVAL;
    return -1;
  }
  read_sev_level();
  Severity** link = &paugsevs;
  while (*link && (*link)->level != severity) link = &(*link)->next;
  if (Severity* found = *link) {
    if (string) {
      found->string = string;
    } else {
      *link = found->next;
      _libc_free(found);
    }
    return 0;
  }
  if (!string) {
    errno = EINVAL;
    return -1;
  }
  auto* entry = static_cast<Severity*>(_libc_malloc(sizeof(Severity)));
  if (!entry) return -1;
  *entry = {severity, nullptr, string, paugsevs};
  paugsevs = entry;
  return 0;
}
AMBER_WEAK_ALIAS(_addseverity, addseverity);
