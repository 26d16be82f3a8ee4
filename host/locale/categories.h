// Locale categories, their names and the rules for locale names.
#pragma once

namespace host::locale {

inline constexpr int category_count = 6;  // LC_CTYPE .. LC_MESSAGES
inline constexpr int all_categories = 6;  // LC_ALL
inline constexpr int ctype = 0, numeric = 1, time = 2, collate = 3,
                     monetary = 4, messages = 5;

// A locale name has at most 14 characters, so it fits a 15-byte slot.
inline constexpr int name_room = 15;

inline constexpr const char* category_names[category_count] = {
    "LC_CTYPE",   "LC_NUMERIC",  "LC_TIME",
    "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES"};

// Locale data lives in one directory per locale under this one.
inline constexpr char locale_dir[] = "/usr/lib/locale/";

constexpr int length(const char* s) {
  int n = 0;
  while (s[n]) ++n;
  return n;
}

constexpr bool same(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// The built-in locale, which needs no files.
constexpr bool is_builtin(const char* name) {
  return same(name, "C") || same(name, "POSIX");
}

// A name usable as one directory under the locale directory: 1-14
// characters, no '/', not "." or "..". Anything else could leave the
// locale directory, so it is refused.
constexpr bool valid_name(const char* name) {
  int n = 0;
  for (; name[n]; ++n)
    if (name[n] == '/' || n >= name_room - 1) return false;
  return n > 0 && !same(name, ".") && !same(name, "..");
}

static_assert(valid_name("C") && valid_name("de_DE.88591") &&
              valid_name("fourteen_chars"));
static_assert(!valid_name("") && !valid_name("..") && !valid_name("a/b") &&
              !valid_name("fifteen_chars_x"));

}  // namespace host::locale
