// What the labelled-message files share: the library's catalogue and the
// separator printed after the label and the severity.
#pragma once

#include <nl_types.h>
#include <pfmt.h>

namespace messages {

inline constexpr char library_catalogue[] = "kvlibc";
inline constexpr int label_room = sizeof __pfmt_label;  // 25 characters and NUL
inline constexpr long severity_bits = 0xff;

inline const char* separator() { return __gtxt(library_catalogue, 3, ": "); }

// The severity word for a flags word (a format taking the severity number),
// built in or added.
const char* severity_word(long flags);

}  // namespace messages
