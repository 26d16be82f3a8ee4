// setlocale, the current locale names and the decimal-point bytes.
//
// A category is set only when its locale can be used: LC_CTYPE needs a
// 521-byte class table whose characters fit MB_CUR_MAX and MB_LEN_MAX,
// LC_NUMERIC a file of at least two bytes (decimal point, thousands
// separator), LC_TIME a names file (locale/time_names.h);
// LC_COLLATE and LC_MONETARY need their file to exist and LC_MESSAGES its
// catalogue directory. LC_ALL changes every category or none.
#include <limits.h>
#include <locale.h>
#include <stdlib.h>

#include "locale/categories.h"
#include "locale/ctype_table.h"
#include "locale/data_file.h"
#include "locale/time_names.h"

using namespace host::locale;

extern "C" {
char _cur_locale[category_count][name_room] = {"C", "C", "C", "C", "C", "C"};
unsigned char _numeric[2] = {'.', '\0'};
extern char** _environ;
}

namespace host::locale {
namespace {

constexpr u32 numeric_limit = 4096;
constexpr u32 time_limit = 16384;

// What a call is about to install, loaded before anything changes.
struct Staged {
  bool change[category_count] = {};
  char name[category_count][name_room] = {};
  unsigned char ctype[ctype_bytes];
  unsigned char numeric[2];
  FileData time_file;
  TimeNames time;
};

FileData time_file_in_use;
TimeNames time_in_use;

// "/name0/name1/.../name5" when the categories differ.
char full_name[1 + category_count * name_room];

void copy_name(char (&to)[name_room], const char* from) {
  int n = length(from);
  __builtin_memcpy(to, from, n + 1);
}

// The value of the environment variable `var`, or null when unset or empty.
const char* env_value(const char* var) {
  if (!_environ) return nullptr;
  int n = length(var);
  for (char** e = _environ; *e; ++e) {
    const char* s = *e;
    int i = 0;
    while (i < n && s[i] == var[i]) ++i;
    if (i == n && s[n] == '=') return s[n + 1] ? s + n + 1 : nullptr;
  }
  return nullptr;
}

// The name "" stands for: LC_ALL, then the category's variable, then LANG.
const char* from_environment(int cat) {
  const char* v = env_value("LC_ALL");
  if (!v) v = env_value(category_names[cat]);
  if (!v) v = env_value("LANG");
  return v ? v : "C";
}

// A class table of exactly 521 bytes whose code sets fit the room every
// converter gives one character (locale/ctype_table.h).
bool load_ctype(const char* path, Staged& s) {
  FileData f;
  if (!read_file(path, f, ctype_bytes)) return false;
  bool ok = f.size == ctype_bytes;
  if (ok) __builtin_memcpy(s.ctype, f.bytes, ctype_bytes);
  free(f.bytes);
  return ok && usable_code_sets(s.ctype, MB_LEN_MAX);
}

bool load_numeric(const char* path, Staged& s) {
  FileData f;
  if (!read_file(path, f, numeric_limit)) return false;
  bool ok = f.size >= 2;
  if (ok) __builtin_memcpy(s.numeric, f.bytes, 2);
  free(f.bytes);
  return ok;
}

bool load_time(const char* path, Staged& s) {
  FileData f;
  if (!read_file(path, f, time_limit)) return false;
  if (!parse_time_names(f, s.time)) {
    free(f.bytes);
    return false;
  }
  s.time_file = f;
  return true;
}

// Loads what category `cat` needs for locale `name` into s.
bool stage(int cat, const char* name, Staged& s) {
  if (!valid_name(name)) return false;
  copy_name(s.name[cat], name);
  s.change[cat] = true;
  if (is_builtin(name)) return true;
  char path[path_room];
  if (!locale_path(path, name, category_names[cat])) return false;
  switch (cat) {
    case ctype: return load_ctype(path, s);
    case numeric: return load_numeric(path, s);
    case time: return load_time(path, s);
    default: return readable(path);
  }
}

void commit(Staged& s) {
  for (int cat = 0; cat < category_count; ++cat) {
    if (!s.change[cat]) continue;
    copy_name(_cur_locale[cat], s.name[cat]);
    bool builtin = is_builtin(s.name[cat]);
    if (cat == ctype) {
      if (builtin)
        restore_c_ctype();
      else
        install_ctype(s.ctype);
    } else if (cat == numeric) {
      _numeric[0] = builtin ? '.' : s.numeric[0];
      _numeric[1] = builtin ? '\0' : s.numeric[1];
    } else if (cat == time) {
      free(time_file_in_use.bytes);
      time_file_in_use = s.time_file;
      s.time_file = FileData{};
      if (builtin) {
        time_names = &c_time_names;
      } else {
        time_in_use = s.time;
        time_names = &time_in_use;
      }
    }
  }
}

// setlocale(LC_ALL, NULL): one name when all agree, else all of them.
char* all_names() {
  bool one = true;
  for (int cat = 1; cat < category_count; ++cat)
    one = one && same(_cur_locale[cat], _cur_locale[0]);
  char* p = full_name;
  for (int cat = 0; cat < category_count; ++cat) {
    if (!one) *p++ = '/';
    int n = length(_cur_locale[cat]);
    __builtin_memcpy(p, _cur_locale[cat], n);
    p += n;
    if (one) break;
  }
  *p = '\0';
  return full_name;
}

// Splits "/a/b/c/d/e/f" into the six category names.
bool split_full_name(const char* name, Staged& s) {
  const char* p = name + 1;
  for (int cat = 0; cat < category_count; ++cat) {
    char part[name_room];
    int n = 0;
    while (*p && *p != '/') {
      if (n == name_room - 1) return false;
      part[n++] = *p++;
    }
    part[n] = '\0';
    if (cat + 1 < category_count ? *p != '/' : *p != '\0') return false;
    if (*p) ++p;
    if (!stage(cat, part, s)) return false;
  }
  return true;
}

bool stage_all(const char* name, Staged& s) {
  if (name[0] == '/') return split_full_name(name, s);
  for (int cat = 0; cat < category_count; ++cat)
    if (!stage(cat, name[0] ? name : from_environment(cat), s)) return false;
  return true;
}

}  // namespace
}  // namespace host::locale

extern "C" char* setlocale(int category, const char* name) {
  if (category < 0 || category > all_categories) return nullptr;
  if (!name)
    return category == all_categories ? all_names() : _cur_locale[category];
  // The name may be one of our own slots (setlocale(LC_ALL,
  // setlocale(LC_CTYPE, NULL))); take a copy before anything is written.
  char given[sizeof full_name];
  int n = length(name);
  if (n >= static_cast<int>(sizeof given)) return nullptr;
  __builtin_memcpy(given, name, n + 1);
  Staged s;
  bool ok = category == all_categories
                ? stage_all(given, s)
                : stage(category, given[0] ? given : from_environment(category), s);
  if (!ok) {
    free(s.time_file.bytes);
    return nullptr;
  }
  commit(s);
  return category == all_categories ? all_names() : _cur_locale[category];
}

extern "C" char* _fullocale(const char* name, const char* category) {
  static char path[path_room];
  if (!name || !category || !valid_name(name) ||
      !locale_path(path, name, category))
    return nullptr;
  return path;
}
