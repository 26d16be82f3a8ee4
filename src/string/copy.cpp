// Copying and appending strings, and the copy that stops at a byte: each
// finds its length with the fast scans and moves the run as one block.
#include <string.h>

#include "support/export.h"
#include "support/types.h"

using amber::u8;
using amber::usize;

namespace {

// Bytes of s before its terminator, but at most n.
inline usize bounded_length(const char* s, usize n) {
  auto* end = static_cast<const char*>(memchr(s, 0, n));
  return end ? static_cast<usize>(end - s) : n;
}

}  // namespace

extern "C" char* strcpy(char* dst, const char* src) {
  memcpy(dst, src, strlen(src) + 1);
  return dst;
}

extern "C" char* strncpy(char* dst, const char* src, usize n) {
  const usize len = bounded_length(src, n);
  memcpy(dst, src, len);
  memset(dst + len, 0, n - len);
  return dst;
}

extern "C" char* strcat(char* dst, const char* src) {
  memcpy(dst + strlen(dst), src, strlen(src) + 1);
  return dst;
}

extern "C" char* strncat(char* dst, const char* src, usize n) {
  char* end = dst + strlen(dst);
  const usize len = bounded_length(src, n);
  memcpy(end, src, len);
  end[len] = '\0';
  return dst;
}

// The count is signed: zero or a count with the top bit set copies nothing.
extern "C" void* _memccpy(void* dst, const void* src, int c, usize n) {
  if (static_cast<int>(n) <= 0) return nullptr;
  auto* hit = static_cast<const u8*>(memchr(src, c, n));
  const usize len = hit ? static_cast<usize>(hit - static_cast<const u8*>(src)) + 1 : n;
  memcpy(dst, src, len);
  return hit ? static_cast<u8*>(dst) + len : nullptr;
}
AMBER_WEAK_ALIAS(_memccpy, memccpy);
