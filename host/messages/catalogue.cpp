// Loading and searching message catalogues.
#include "messages/catalogue.h"

#include <stdlib.h>

#include "locale/categories.h"
#include "locale/data_file.h"

// Finds translated texts by catalogue name and message number, reading a catalogue when it is
// first asked for. find_text looks for the current locale and the name in the list at loaded, and
// calls load when the pair is missing. load reads the file, parse cuts it into entries in place,
// sort orders them, and search then finds a number by halving. Catalogues stay in the list, so a
// returned text remains valid after the locale changes.
extern "C" char _cur_locale[host::locale::category_count]
                           [host::locale::name_room];

namespace host::messages {
namespace {

using locale::name_room;

constexpr amber::u32 catalogue_limit = 1u << 20;

struct Entry {
  int number;
  const char* text;
};

struct Catalogue {
  char locale[name_room];
  char name[name_room];
  Entry* entries;  // sorted by number
  int count;
  char* text;  // the file's bytes, which the entries point into
  Catalogue* next;
};

Catalogue* loaded = nullptr;  // every catalogue read so far, newest first

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Decodes the escapes of one text in place; returns its end.
char* unescape(char* p, char* end) {
  char* out = p;
  while (p < end) {
    char c = *p++;
    if (c == '\\' && p < end) {
      c = *p++;
      c = c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    *out++ = c;
  }
  return out;
}

// An upper bound on the entries parse can make: one per newline, plus one for a last line that
// lacks it.
int count_lines(const locale::FileData& f) {
  int n = 1;
  for (amber::u32 i = 0; i < f.size; ++i) n += f.bytes[i] == '\n';
  return n;
}

// Parses the file into entries (texts stay in the file's buffer).
int parse(locale::FileData& f, Entry* entries) {
  int count = 0;
  char* p = f.bytes;
  char* end = f.bytes + f.size;
  while (p < end) {
    char* line_end = p;
    while (line_end < end && *line_end != '\n') ++line_end;
    char* q = p;
    int number = 0;
    bool digits = false;
    // The bound is tested before multiplying, so the largest result is 99999999 * 10 + 9 =
    // 999999999, which fits an int. A longer number leaves a digit where a blank must follow, and
    // the line is skipped.
    while (q < line_end && *q >= '0' && *q <= '9' && number < 100000000) {
      number = number * 10 + (*q++ - '0');
      digits = true;
    }
    // The text's NUL lands at line_end at the latest, on the newline or on the NUL that read_file
    // puts after the data.
    if (digits && q < line_end && is_blank(*q)) {
      while (q < line_end && is_blank(*q)) ++q;
      *unescape(q, line_end) = '\0';
      entries[count++] = {number, q};
    }
    p = line_end + 1;
  }
  return count;
}

// Stable insertion sort, so the first of two equal numbers stays first.
void sort(Entry* e, int n) {
  for (int i = 1; i < n; ++i) {
    Entry x = e[i];
    int j = i;
    for (; j > 0 && e[j - 1].number > x.number; --j) e[j] = e[j - 1];
    e[j] = x;
  }
}

Catalogue* load(const char* locale_name, const char* name) {
  auto* c = static_cast<Catalogue*>(malloc(sizeof(Catalogue)));
  if (!c) return nullptr;
  __builtin_memcpy(c->locale, locale_name, locale::length(locale_name) + 1);
  __builtin_memcpy(c->name, name, locale::length(name) + 1);
  c->entries = nullptr;
  c->count = 0;
  c->text = nullptr;
  char part[sizeof "LC_MESSAGES/" + name_room];
  __builtin_memcpy(part, "LC_MESSAGES/", 12);
  __builtin_memcpy(part + 12, name, locale::length(name) + 1);
  char path[locale::path_room];
  locale::FileData f;
  if (locale::locale_path(path, locale_name, part) &&
      locale::read_file(path, f, catalogue_limit)) {
    c->entries = static_cast<Entry*>(malloc(count_lines(f) * sizeof(Entry)));
    if (c->entries) {
      c->count = parse(f, c->entries);
      sort(c->entries, c->count);
      c->text = f.bytes;
    } else {
      free(f.bytes);
    }
  }
  // Linked in even when the file could not be read: the count is then 0, and later lookups find
  // this entry instead of trying the disk again.
  c->next = loaded;
  loaded = c;
  return c;
}

const char* search(const Catalogue* c, int number) {
  // Narrows to the first entry whose number is not below the wanted one; after the stable sort,
  // that is the earliest line among equal numbers.
  int lo = 0, hi = c->count;
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (c->entries[mid].number < number)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo < c->count && c->entries[lo].number == number ? c->entries[lo].text
                                                          : nullptr;
}

}  // namespace

const char* find_text(const char* catalogue, int number) {
  const char* current = _cur_locale[locale::messages];
  if (locale::is_builtin(current) || !catalogue || number < 0 ||
      !locale::valid_name(catalogue))
    return nullptr;
  Catalogue* c = loaded;
  while (c && !(locale::same(c->locale, current) &&
                locale::same(c->name, catalogue)))
    c = c->next;
  if (!c) c = load(current, catalogue);
  return c ? search(c, number) : nullptr;
}

}  // namespace host::messages
