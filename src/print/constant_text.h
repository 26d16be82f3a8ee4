// The engine's constant texts: the fill runs, the digit tables, the prefixes.
#pragma once

namespace print {

inline constexpr unsigned fill_run = 20;
inline constexpr char blanks[fill_run + 1] = "                    ";
inline constexpr char zeros[fill_run + 1] = "00000000000000000000";
static_assert(sizeof blanks == fill_run + 1 && sizeof zeros == fill_run + 1);

inline constexpr char lower_digits[] = "0123456789abcdef";
inline constexpr char upper_digits[] = "0123456789ABCDEF";

inline constexpr char minus_prefix[] = "-";
inline constexpr char plus_prefix[] = "+";
inline constexpr char space_prefix[] = " ";
inline constexpr char lower_hex_prefix[] = "0x";
inline constexpr char upper_hex_prefix[] = "0X";

}  // namespace print
