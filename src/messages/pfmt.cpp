// The labelled-message entry points: print only (pfmt, vpfmt), or print
// and log (lfmt, vlfmt).
#include "messages/labelled.h"
#include "support/export.h"

extern "C" {

int _vpfmt(FILE* stream, long flags, const char* format, __builtin_va_list ap) {
  return __pfmt_print(stream, flags, format, nullptr, nullptr, ap);
}
AMBER_WEAK_ALIAS(_vpfmt, vpfmt);

int _pfmt(FILE* stream, long flags, const char* format, ...) {
  __builtin_va_list ap;
  __builtin_va_start(ap, format);
  int n = __pfmt_print(stream, flags, format, nullptr, nullptr, ap);
  __builtin_va_end(ap);
  return n;
}
__typeof__(_pfmt) pfmt __attribute__((alias("_pfmt")));

// The argument list is read twice, by the printing and by the record.
int _vlfmt(FILE* stream, long flags, const char* format, __builtin_va_list ap) {
  __builtin_va_list again;
  __builtin_va_copy(again, ap);
  const char* text;
  const char* word;
  int n = __pfmt_print(stream, flags, format, &text, &word, ap);
  if (n >= 0) n = __lfmt_log(text, word, again, flags, n);
  __builtin_va_end(again);
  return n;
}
AMBER_WEAK_ALIAS(_vlfmt, vlfmt);

int _lfmt(FILE* stream, long flags, const char* format, ...) {
  __builtin_va_list ap;
  __builtin_va_start(ap, format);
  int n = _vlfmt(stream, flags, format, ap);
  __builtin_va_end(ap);
  return n;
}
AMBER_WEAK_ALIAS(_lfmt, lfmt);
}
