// strcoll and strxfrm.
//
// "C" and "POSIX" collate by unsigned byte value. A named locale may give
// /usr/lib/locale/NAME/LC_COLLATE: 256 bytes, the weight of each byte value
// (the entry for byte 0 is unused). Strings compare by their weights first
// and by their bytes where the weights tie. Weights must lie in 2..255; a
// file that is absent, of another size or with a smaller weight leaves the
// locale collating by byte value. The table is read when the LC_COLLATE
// name changes and kept.
#include "locale/categories.h"
#include "locale/data_file.h"
#include "support/types.h"

extern "C" char _cur_locale[host::locale::category_count][host::locale::name_room];
extern "C" void free(void*);

namespace {

using amber::usize;
namespace loc = host::locale;

constexpr usize table_size = 256;
constexpr unsigned char tie_mark = 1;  // below every weight

struct Collation {
  char name[loc::name_room] = "C";
  bool weighted = false;
  unsigned char weight[table_size] = {};
};

Collation current;

bool same_name(const char* a, const char* b) { return loc::same(a, b); }

// The collation of the current LC_COLLATE locale.
const Collation& collation() {
  const char* name = _cur_locale[loc::collate];
  if (same_name(current.name, name)) return current;
  int n = 0;
  for (; name[n] && n < loc::name_room - 1; ++n) current.name[n] = name[n];
  current.name[n] = '\0';
  current.weighted = false;
  char path[loc::path_room];
  loc::FileData data;
  if (loc::is_builtin(name) || !loc::locale_path(path, name, "LC_COLLATE") ||
      !loc::read_file(path, data, table_size))
    return current;
  bool usable = data.size == table_size;
  for (usize i = 1; usable && i < table_size; ++i)
    usable = static_cast<unsigned char>(data.bytes[i]) > tie_mark;
  if (usable) {
    for (usize i = 0; i < table_size; ++i)
      current.weight[i] = static_cast<unsigned char>(data.bytes[i]);
    current.weighted = true;
  }
  free(data.bytes);
  return current;
}

int byte_order(const unsigned char* a, const unsigned char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a - *b;
}

usize length(const char* s) {
  usize n = 0;
  while (s[n]) ++n;
  return n;
}

}  // namespace

extern "C" int strcoll(const char* s1, const char* s2) {
  auto* a = reinterpret_cast<const unsigned char*>(s1);
  auto* b = reinterpret_cast<const unsigned char*>(s2);
  const Collation& c = collation();
  if (!c.weighted) return byte_order(a, b);
  const unsigned char* p = a;
  const unsigned char* q = b;
  while (*p && *q && c.weight[*p] == c.weight[*q]) ++p, ++q;
  int d = (*p ? c.weight[*p] : 0) - (*q ? c.weight[*q] : 0);
  return d ? d : byte_order(a, b);
}

// The transformed string compares with strcmp as the original does with
// strcoll: byte order gives the string itself; weights give the weights,
// a mark below every weight, then the bytes for ties. The result is the
// length of the whole transform; `to` is written only when it fits in n.
extern "C" usize strxfrm(char* to, const char* from, usize n) {
  const Collation& c = collation();
  usize len = length(from);
  usize need = c.weighted ? 2 * len + 1 : len;
  if (need >= n) return need;
  auto* s = reinterpret_cast<const unsigned char*>(from);
  usize k = 0;
  if (c.weighted) {
    for (usize i = 0; i < len; ++i) to[k++] = static_cast<char>(c.weight[s[i]]);
    to[k++] = static_cast<char>(tie_mark);
  }
  for (usize i = 0; i < len; ++i) to[k++] = from[i];
  to[k] = '\0';
  return need;
}
