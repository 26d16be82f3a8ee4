// The names in level text: classifications, categories and aliases.
#pragma once

namespace amber::security {

inline constexpr unsigned max_name_length = 30;

// Characters that separate the parts of level text and never occur in a
// name.
constexpr bool separator(char c) {
  for (char s : "\t\n :;,+-")
    if (s != '\0' && c == s) return true;
  return false;
}

// Non-empty, at most 30 characters, not starting with a decimal digit, no
// separator.
constexpr bool valid_name(const char* s, unsigned length) {
  if (length == 0 || length > max_name_length) return false;
  if (s[0] >= '0' && s[0] <= '9') return false;
  for (unsigned i = 0; i < length; ++i)
    if (separator(s[i])) return false;
  return true;
}

static_assert(valid_name("secret", 6) && !valid_name("9lives", 6));
static_assert(!valid_name("a-b", 3) && !valid_name("", 0));

}  // namespace amber::security

namespace amber::security {

// The length of the name at s, which ends at `stop` or at the end of the
// text; a name too long to be valid counts as max_name_length + 1, so no
// more of the text is read.
constexpr unsigned name_span(const char* s, char stop) {
  unsigned n = 0;
  while (n <= max_name_length && s[n] != '\0' && s[n] != stop) ++n;
  return n;
}

}  // namespace amber::security
