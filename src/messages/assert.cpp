// The report behind the assert macro, written straight to descriptor 2,
// then abort.
#include <assert.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "support/export.h"

namespace {

void put(const char* s, unsigned n) { _write(2, s, n); }

// ", line " and the number in full (any int) and a newline, in `out`; its
// length.
unsigned line_text(char* out, int line) {
  static constexpr char lead[] = ", line ";
  constexpr unsigned lead_len = sizeof lead - 1;
  __builtin_memcpy(out, lead, lead_len);
  char digits[11];
  unsigned n = 0;
  unsigned value = line < 0 ? 0u - unsigned(line) : unsigned(line);
  do digits[n++] = char('0' + value % 10); while ((value /= 10) != 0);
  unsigned len = lead_len;
  if (line < 0) out[len++] = '-';
  while (n) out[len++] = digits[--n];
  out[len++] = '\n';
  return len;
}

}  // namespace

extern "C" void __assert(const char* expr, const char* file, int line) {
  static constexpr char failed[] = "Assertion failed: ";
  static constexpr char in_file[] = ", file ";
  put(failed, sizeof failed - 1);
  put(expr, unsigned(strlen(expr)));
  put(in_file, sizeof in_file - 1);
  put(file, unsigned(strlen(file)));
  char tail[24];
  put(tail, line_text(tail, line));
  abort();
}
AMBER_WEAK_ALIAS(__assert, _assert);
