// The LC_MONETARY data file: a 48-byte image of struct lconv followed by
// the string data. The string words of the image hold offsets counted from
// the end of the image; the eight char fields are stored in place.
#pragma once

#include <locale.h>

#include "support/types.h"

namespace amber::locale {

inline constexpr usize image_size = 48;
static_assert(sizeof(struct lconv) == image_size);

// The monetary strings, in the order of their words in the image.
inline constexpr usize string_fields[] = {
    __builtin_offsetof(struct lconv, int_curr_symbol),
    __builtin_offsetof(struct lconv, currency_symbol),
    __builtin_offsetof(struct lconv, mon_decimal_point),
    __builtin_offsetof(struct lconv, mon_thousands_sep),
    __builtin_offsetof(struct lconv, mon_grouping),
    __builtin_offsetof(struct lconv, positive_sign),
    __builtin_offsetof(struct lconv, negative_sign),
};
static_assert(string_fields[0] == 12 && string_fields[6] == 36);

// The char fields, int_frac_digits to n_sign_posn, at bytes 40-47.
inline constexpr usize char_fields = __builtin_offsetof(struct lconv, int_frac_digits);
inline constexpr usize char_field_count = 8;
static_assert(char_fields == 40 && char_fields + char_field_count == image_size);
static_assert(__builtin_offsetof(struct lconv, n_sign_posn) == 47);

}  // namespace amber::locale
