// The entry points of the scanf family.
#include "scan/source.h"

extern "C" int scanf(const char* format, ...) {
  __builtin_va_list args;
  __builtin_va_start(args, format);
  int n = _doscan(stdin, format, args);
  __builtin_va_end(args);
  return n;
}

extern "C" int fscanf(FILE* stream, const char* format, ...) {
  __builtin_va_list args;
  __builtin_va_start(args, format);
  int n = _doscan(stream, format, args);
  __builtin_va_end(args);
  return n;
}

// A string source over s: read up to its zero byte, so its length is never
// needed (a scan of a long text need not pay for measuring it).
extern "C" int sscanf(const char* s, const char* format, ...) {
  FILE source{};
  source._ptr = source._base =
      reinterpret_cast<unsigned char*>(const_cast<char*>(s));
  source._flag = scan::string_mark;
  source._file = _NFILE;  // a descriptor that no stream slot uses
  __builtin_va_list args;
  __builtin_va_start(args, format);
  int n = _doscan(&source, format, args);
  __builtin_va_end(args);
  return n;
}
