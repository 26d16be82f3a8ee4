// localeconv: the numeric and monetary conventions of the current locale,
// loaded from the category data files when a category's locale name
// changes. A category that cannot be loaded keeps the conventions loaded
// before, and its current locale name is set back to theirs.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/status.h"
#include "locale/monetary_image.h"

namespace amber::locale {
namespace {

constexpr int name_room = sizeof _cur_locale[0];
constexpr int numeric_slot = LC_NUMERIC, monetary_slot = LC_MONETARY;

char point[2] = ".";
char separator[2] = "";
char empty[1] = "";

constinit struct lconv conventions = {
    point, separator, empty, empty, empty, empty, empty, empty, empty, empty,
    CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX,
    CHAR_MAX};

// The locale names whose conventions the structure holds, and the data
// buffers its strings point into.
char sv_lc_numeric[name_room] = "C";
char sv_lc_monetary[name_room] = "C";
char* numeric_data;
char* monetary_data;

// The locales built into the host, which have no data files.
bool builtin(const char* name) {
  return strcmp(name, "C") == 0 || strcmp(name, "POSIX") == 0;
}

struct Data {
  char* bytes;
  u32 size;
};

// The whole data file of `category` for locale `name`, followed by `spare`
// zero bytes. False when it cannot be opened, measured, allocated for or
// read in full.
bool load(const char* name, const char* category, u32 spare, Data& out) {
  const char* path = _fullocale(name, category);
  if (!path) return false;
  int fd = _open(path, O_RDONLY);
  if (fd < 0) return false;
  struct stat st;
  char* bytes = nullptr;
  bool ok = _fstat(fd, &st) == 0 && st.st_size >= 0;
  const u32 size = ok ? static_cast<u32>(st.st_size) : 0;
  if (ok) ok = (bytes = static_cast<char*>(_libc_malloc(size + spare))) != nullptr;
  for (u32 got = 0; ok && got < size;) {
    const int n = _read(fd, bytes + got, size - got);
    ok = n > 0;
    if (ok) got += static_cast<u32>(n);
  }
  _close(fd);
  if (!ok) {
    if (bytes) _libc_free(bytes);
    return false;
  }
  memset(bytes + size, 0, spare);
  out = {bytes, size};
  return true;
}

void replace(char*& held, char* bytes) {
  if (held) _libc_free(held);
  held = bytes;
}

// Grouping from byte 2 of the LC_NUMERIC file; the two characters come
// from the host's _numeric.
bool load_numeric(const char* name) {
  point[0] = static_cast<char>(_numeric[0]);
  separator[0] = static_cast<char>(_numeric[1]);
  if (builtin(name)) {
    replace(numeric_data, nullptr);
    conventions.grouping = empty;
    return true;
  }
  Data d;
  if (!load(name, "LC_NUMERIC", 1, d)) return false;
  if (d.size <= 2) {
    _libc_free(d.bytes);
    d.bytes = nullptr;
  }
  replace(numeric_data, d.bytes);
  conventions.grouping = d.bytes ? d.bytes + 2 : empty;
  return true;
}

void c_monetary() {
  auto* fields = reinterpret_cast<char*>(&conventions);
  for (usize at : string_fields)
    *reinterpret_cast<char**>(fields + at) = empty;
  memset(fields + char_fields, CHAR_MAX, char_field_count);
}

// Every string of an image must start inside the string data, which the
// two spare zero bytes after it terminate.
bool load_monetary(const char* name) {
  if (builtin(name)) {
    replace(monetary_data, nullptr);
    c_monetary();
    return true;
  }
  Data d;
  if (!load(name, "LC_MONETARY", 2, d)) return false;
  bool ok = d.size >= image_size;
  u32 offsets[sizeof string_fields / sizeof string_fields[0]];
  for (usize i = 0; ok && i < sizeof offsets / sizeof offsets[0]; ++i) {
    memcpy(&offsets[i], d.bytes + string_fields[i], sizeof offsets[i]);
    ok = offsets[i] <= d.size - image_size;
  }
  if (!ok) {
    _libc_free(d.bytes);
    return false;
  }
  replace(monetary_data, d.bytes);
  auto* fields = reinterpret_cast<char*>(&conventions);
  char* strings = d.bytes + image_size;
  for (usize i = 0; i < sizeof offsets / sizeof offsets[0]; ++i)
    *reinterpret_cast<char**>(fields + string_fields[i]) = strings + offsets[i];
  memcpy(fields + char_fields, d.bytes + char_fields, char_field_count);
  return true;
}

// Brings one category up to date: true when its conventions are current,
// false when they could not be loaded and its name was set back.
bool refresh(int slot, char (&saved)[name_room], bool (*loader)(const char*)) {
  if (strcmp(_cur_locale[slot], saved) == 0) return true;
  if (!loader(_cur_locale[slot])) {
    memcpy(_cur_locale[slot], saved, name_room);
    return false;
  }
  memcpy(saved, _cur_locale[slot], name_room);
  return true;
}

}  // namespace
}  // namespace amber::locale

// Never fails: a file that cannot be used leaves errno as it was.
extern "C" struct lconv* localeconv(void) {
  using namespace amber::locale;
  const int saved_errno = errno;
  if (refresh(numeric_slot, sv_lc_numeric, load_numeric))
    refresh(monetary_slot, sv_lc_monetary, load_monetary);
  errno = saved_errno;
  return &conventions;
}
