// Severity words: the built-in ones from the library's catalogue and the
// table of words that programs add with addsev.
#include <stdlib.h>
#include <string.h>

#include "messages/labelled.h"
#include "support/export.h"
#include "support/types.h"

static_assert(sizeof(__pfmt_sev) == 8);

extern "C" {
__pfmt_sev* __pfmt_sev_tab;
int __pfmt_nsev;
}

namespace messages {
namespace {

struct Builtin {
  int number;  // in the library's catalogue
  const char* text;
};

// Index 0 for a number without a word, 1 for MM_ACTION, then severity + 2.
constexpr Builtin sev_list[] = {
    {72, "SEV = %d"}, {73, "TO FIX"}, {74, "ERROR"},
    {75, "HALT"},     {76, "WARNING"}, {77, "INFO"},
};
constexpr int numbered = 0, action = 1, standard = 2;
constexpr long standard_count = 4;

const char* builtin(int index) {
  return __gtxt(library_catalogue, sev_list[index].number, sev_list[index].text);
}

__pfmt_sev* find(int severity) {
  for (int i = 0; i < __pfmt_nsev; ++i)
    if (__pfmt_sev_tab[i].severity == severity) return &__pfmt_sev_tab[i];
  return nullptr;
}

}  // namespace

const char* severity_word(long flags) {
  if (flags & MM_ACTION) return builtin(action);
  int severity = int(flags & severity_bits);
  if (severity < standard_count) return builtin(standard + severity);
  if (__pfmt_sev* e = find(severity)) return e->string;
  return builtin(numbered);
}

}  // namespace messages

// Severities 0-4 are reserved. A null string removes the word; an entry is
// never left without a word, and a failed allocation changes nothing.
extern "C" int _addsev(int severity, const char* string) {
  if (severity <= 4) return -1;
  __pfmt_sev* entry = nullptr;
  __pfmt_sev* free_entry = nullptr;
  for (int i = 0; i < __pfmt_nsev && !entry; ++i) {
    __pfmt_sev& e = __pfmt_sev_tab[i];
    if (e.severity == severity)
      entry = &e;
    else if (e.severity == 0 && !free_entry)
      free_entry = &e;
  }
  if (!entry && !string) return 0;
  if (entry && !string) {
    _libc_free(entry->string);
    *entry = {0, nullptr};
    return 0;
  }
  bool made = !entry;
  if (made) {
    if (!free_entry) {
      amber::usize bytes = amber::usize(__pfmt_nsev + 1) * sizeof(__pfmt_sev);
      void* grown = __pfmt_sev_tab ? _libc_realloc(__pfmt_sev_tab, bytes)
                                   : _libc_malloc(bytes);
      if (!grown) return -1;
      __pfmt_sev_tab = static_cast<__pfmt_sev*>(grown);
      free_entry = &__pfmt_sev_tab[__pfmt_nsev++];
    }
    entry = free_entry;
    *entry = {severity, nullptr};
  }
  amber::usize size = strlen(string) + 1;
  void* text = entry->string ? _libc_realloc(entry->string, size) : _libc_malloc(size);
  if (!text) {
    if (made) *entry = {0, nullptr};
    return -1;
  }
  entry->string = static_cast<char*>(__builtin_memcpy(text, string, size));
  return 0;
}
AMBER_WEAK_ALIAS(_addsev, addsev);
