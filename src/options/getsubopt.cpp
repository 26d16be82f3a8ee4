// getsubopt: the next comma-separated sub-option, matched against a list
// of tokens; "name=value" hands back the value.
#include <stdlib.h>
#include <string.h>

#include "support/export.h"
#include "support/types.h"

extern "C" int _getsubopt(char** optionp, char* const* tokens, char** valuep) {
  char* s = *optionp;
  *valuep = nullptr;
  if (*s == '\0') return -1;
  char* end = strchr(s, ',');
  if (end) {
    *end = '\0';
    *optionp = end + 1;
  } else {
    *optionp = s + strlen(s);
  }
  char* equals = strchr(s, '=');
  amber::usize name_len = equals ? amber::usize(equals - s) : strlen(s);
  if (equals) *valuep = equals + 1;
  for (int i = 0; tokens[i]; ++i)
    if (strlen(tokens[i]) == name_len && strncmp(tokens[i], s, name_len) == 0) return i;
  *valuep = s;
  return -1;
}
AMBER_WEAK_ALIAS(_getsubopt, getsubopt);
