// The core of the labelled messages: resolving a "catalogue:number:text"
// format through the catalogue, then printing label, severity and body.
#include <ctype.h>
#include <errno.h>
#include <stdio.h>

#include "messages/labelled.h"

namespace {

constexpr int name_room = 15;  // a catalogue name of up to 14 characters

// The catalogue's text for the format's prefix; the default handed over is
// the text after the prefix, and always a pointer into the format.
const char* resolve(const char* format) {
  char name[name_room];
  int n = 0;
  const char* p = format;
  while (*p && *p != ':' && n < name_room - 1) name[n++] = *p++;
  name[n] = '\0';
  int number = -1;
  if (*p == ':' && n < name_room - 1) {
    int value = 0;
    for (++p; isdigit(static_cast<unsigned char>(*p)); ++p)
      value = int(unsigned(value) * 10u + unsigned(*p - '0'));
    if (*p == ':') number = value;
    if (*p) ++p;
  }
  return __gtxt(name, number, p);
}

// Adds a write's count to the total; false when the write failed, or when
// the total no longer fits an int (EOVERFLOW, as printf reports it).
bool add(int& total, int written) {
  if (written < 0) return false;
  if (__builtin_add_overflow(total, written, &total)) {
    errno = EOVERFLOW;
    return false;
  }
  return true;
}

}  // namespace

extern "C" int __pfmt_print(FILE* stream, long flags, const char* format,
                            const char** text_out, const char** severity_out,
                            __builtin_va_list ap) {
  if (format && !(flags & MM_NOGET)) format = resolve(format);
  if (text_out) *text_out = format;
  int total = 0;
  if (flags & MM_NOSTD) {
    if (severity_out) *severity_out = nullptr;
  } else {
    if (__pfmt_label[0] && stream) {
      if (!add(total, fprintf(stream, "%s%s", __pfmt_label, messages::separator())))
        return -1;
    }
    const char* word = messages::severity_word(flags);
    if (severity_out) *severity_out = word;
    if (stream) {
      if (!add(total, fprintf(stream, word, int(flags & messages::severity_bits))) ||
          !add(total, fprintf(stream, "%s", messages::separator())))
        return -1;
    }
  }
  if (format && stream && !add(total, vfprintf(stream, format, ap))) return -1;
  return total;
}
