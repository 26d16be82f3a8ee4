// sprintf and vsprintf: the engine on a pseudo-stream over the caller's
// memory, marked as a memory target; the output is not bounded and always
// ends with a zero byte that is not counted.
#include <stdio.h>

#include "stdio/stream.h"

namespace {

int print_to_memory(char* buffer, const char* format, __builtin_va_list args) {
  FILE target{};
  target._cnt = 2147483647;
  target._ptr = target._base = reinterpret_cast<unsigned char*>(buffer);
  target._flag = stdio::memory_target;
  int n = _doprnt(format, args, &target);
  *target._ptr = '\0';
  return n;
}

}  // namespace

extern "C" int sprintf(char* buffer, const char* format, ...) {
  __builtin_va_list args;
  __builtin_va_start(args, format);
  int n = print_to_memory(buffer, format, args);
  __builtin_va_end(args);
  return n;
}

extern "C" int vsprintf(char* buffer, const char* format, __builtin_va_list args) {
  return print_to_memory(buffer, format, args);
}
