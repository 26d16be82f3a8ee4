// The library's character-class table, which LC_CTYPE replaces.
#pragma once

namespace host::locale {

inline constexpr int ctype_bytes = 521;

// The code-set description at the table's end: the bytes of a code-set-1
// character, the bytes after each single shift, and MB_CUR_MAX.
inline constexpr int cs1_width = 514, cs2_width = 515, cs3_width = 516,
                     max_length = 520;
static_assert(max_length == ctype_bytes - 1);

// True when a multibyte table's characters all fit in MB_CUR_MAX bytes and
// MB_CUR_MAX in MB_LEN_MAX, the room programs and the library give one
// character. A table with MB_CUR_MAX of 1 or less is single-byte, and its
// widths are never used.
constexpr bool usable_code_sets(const unsigned char (&table)[ctype_bytes],
                                int mb_len_max) {
  const int max = table[max_length];
  if (max <= 1) return true;
  const int w2 = table[cs2_width], w3 = table[cs3_width];
  return max <= mb_len_max && table[cs1_width] <= max &&
         (w2 == 0 || w2 + 1 <= max) && (w3 == 0 || w3 + 1 <= max);
}

// Copies a locale's table into the library's; the first time, the C
// table is kept so that the C locale can be put back.
void install_ctype(const unsigned char (&table)[ctype_bytes])
    __attribute__((visibility("hidden")));
void restore_c_ctype() __attribute__((visibility("hidden")));

}  // namespace host::locale
