// Reading an open mode: "r", "w" or "a", then '+' (possibly after 'b').
#pragma once

#include <fcntl.h>

#include "stdio/stream.h"

namespace stdio {

struct OpenMode {
  int open_flags;  // for the host's open
  u8 bits;         // stream bits
  bool plain_append;
};

// Nothing else in the mode string matters; 'b' has no effect.
inline bool mode_update(const char* mode) {
  return mode[1] == '+' || (mode[1] == 'b' && mode[2] == '+');
}

// Decodes the mode; false for an unrecognised first character.
inline bool decode_mode(const char* mode, OpenMode& m) {
  bool plus = mode[0] != '\0' && mode_update(mode);
  int access = plus ? O_RDWR : O_WRONLY;
  switch (mode[0]) {
    case 'r':
      m.open_flags = plus ? O_RDWR : O_RDONLY;
      m.bits = _IOREAD;
      break;
    case 'w':
      m.open_flags = access | O_CREAT | O_TRUNC;
      m.bits = _IOWRT;
      break;
    case 'a':
      m.open_flags = access | O_APPEND | O_CREAT;
      m.bits = _IOWRT;
      break;
    default:
      return false;
  }
  if (plus) m.bits = _IORW;
  m.plain_append = m.open_flags == (O_WRONLY | O_APPEND | O_CREAT);
  return true;
}

// Completes an open on a free record (null: no record to be had).
FILE* complete_open(const char* path, const char* mode, FILE* f);

// Descriptors must fit the record's 8-bit field.
inline constexpr int max_descriptor = 255;

}  // namespace stdio
