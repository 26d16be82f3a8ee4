// Splitting a database line into fields in place.
#pragma once

namespace users {

// To the next ':', newline or end. A ':' becomes the field's end and the
// next field starts after it; a newline ends the field and every later
// field is the empty string at the same place.
inline char* pwskip(char* p) {
  while (*p && *p != ':' && *p != '\n') ++p;
  if (*p == '\n') {
    *p = '\0';
  } else if (*p == ':') {
    *p++ = '\0';
  }
  return p;
}

// To the next c or end; c becomes the field's end.
inline char* grskip(char* p, char c) {
  while (*p && *p != c) ++p;
  if (*p == c) *p++ = '\0';
  return p;
}

}  // namespace users
