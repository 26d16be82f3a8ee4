// Writes locale class tables into the library's exported `__ctype`.
//
// The table belongs to the library, which is loaded after the host, so the
// host refers to it weakly; a program's copy of the table (made at load for
// a program built without PIC) is the one the reference reaches.
#include "locale/ctype_table.h"

extern "C" unsigned char __ctype[host::locale::ctype_bytes]
    __attribute__((weak));

namespace host::locale {
namespace {

unsigned char c_table[ctype_bytes];
bool c_table_kept = false;

}  // namespace

void install_ctype(const unsigned char (&table)[ctype_bytes]) {
  if (!__ctype) return;
  if (!c_table_kept) {
    __builtin_memcpy(c_table, __ctype, ctype_bytes);
    c_table_kept = true;
  }
  __builtin_memcpy(__ctype, table, ctype_bytes);
}

void restore_c_ctype() {
  if (__ctype && c_table_kept) __builtin_memcpy(__ctype, c_table, ctype_bytes);
}

}  // namespace host::locale
