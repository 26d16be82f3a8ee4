// The stream entry points of the printf family.
#include "print/write_mode.h"

extern "C" int printf(const char* format, ...) {
  __builtin_va_list args;
  __builtin_va_start(args, format);
  // The result is held in n so that va_end runs before the return, also when print_to fails.
  int n = print::print_to(stdout, format, args);
  __builtin_va_end(args);
  return n;
}

// The list belongs to the caller, who must end it; no va_end happens here.
extern "C" int vprintf(const char* format, __builtin_va_list args) {
  return print::print_to(stdout, format, args);
}

extern "C" int fprintf(FILE* stream, const char* format, ...) {
  __builtin_va_list args;
  __builtin_va_start(args, format);
  int n = print::print_to(stream, format, args);
  __builtin_va_end(args);
  return n;
}

// A stream that cannot switch to writing gives -1 before any argument is read.
extern "C" int vfprintf(FILE* stream, const char* format, __builtin_va_list args) {
  return print::print_to(stream, format, args);
}
