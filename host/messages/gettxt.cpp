// Message lookup: a catalogue's translation, or the caller's default.
#include <nl_types.h>

#include "messages/catalogue.h"
#include "support/export.h"

using host::messages::find_text;

// Both calls return the result of find_text or a fallback, possibly a constant, so callers must
// not write through the pointer.
extern "C" char* __gtxt(const char* catalogue, int number, const char* dflt) {
  const char* text = find_text(catalogue, number);
  return const_cast<char*>(text ? text : dflt);
}

// `id` is "catalogue:number".
extern "C" char* _gettxt(const char* id, const char* dflt) {
  static const char not_found[] = "Message not found!!\n";
  const char* text = nullptr;
  if (id) {
    // Fourteen characters plus the NUL; a longer name stops short of its colon, so no lookup is
    // made.
    char name[15];
    int n = 0;
    while (id[n] && id[n] != ':' && n < 14) name[n] = id[n], ++n;
    name[n] = '\0';
    const char* p = id + n;
    int number = 0;
    bool digits = false;
    // The bound keeps the number at 999999999 or less, within int; a leftover digit fails the end
    // check below.
    if (*p == ':')
      for (++p; *p >= '0' && *p <= '9' && number < 100000000; ++p)
        number = number * 10 + (*p - '0'), digits = true;
    if (n > 0 && digits && *p == '\0') text = find_text(name, number);
  }
  if (!text) text = dflt ? dflt : not_found;
  return const_cast<char*>(text);
}
AMBER_WEAK_ALIAS(_gettxt, gettxt);
