// Reading locale data files: whole files into the heap, through the host's
// own calls so that the system root applies.
#pragma once

#include "support/types.h"

namespace host::locale {

using amber::u32;

struct FileData {
  char* bytes = nullptr;  // the file's bytes and a NUL; from malloc
  u32 size = 0;
};

// Reads the whole file at `path` (at most `limit` bytes). False, with errno
// from the failing call, when it cannot be opened, measured or read in full,
// or is larger than the limit (EFBIG).
bool read_file(const char* path, FileData& out, u32 limit)
    __attribute__((visibility("hidden")));

// True when the path names something that can be opened for reading.
bool readable(const char* path) __attribute__((visibility("hidden")));

// Room for the locale directory, a name, '/', a category or catalogue name.
inline constexpr int path_room = 64;

// "/usr/lib/locale/NAME/PART" into buf; false when it does not fit.
bool locale_path(char (&buf)[path_room], const char* name, const char* part)
    __attribute__((visibility("hidden")));

}  // namespace host::locale
