// The library's character-class table, which LC_CTYPE replaces.
#pragma once

namespace host::locale {

inline constexpr int ctype_bytes = 521;

// Copies a locale's table into the library's; the first time, the C
// table is kept so that the C locale can be put back.
void install_ctype(const unsigned char (&table)[ctype_bytes])
    __attribute__((visibility("hidden")));
void restore_c_ctype() __attribute__((visibility("hidden")));

}  // namespace host::locale
