// The logging core of lfmt: one record to the console log, made of the
// flags word, the label, the severity word and the text, each NUL-ended.
#include <errno.h>
#include <stdio.h>
#include <stropts.h>

#include "messages/console_log.h"
#include "messages/labelled.h"
#include "support/types.h"

namespace {

constexpr int data_room = 1024;
constexpr int printed_limit = 256 - 7;  // the longest printed line logged
constexpr int log_priority = 0x73;

int log_fd = -1;

// Measures what a null stream did not print, the severity word and the
// text, on the null device. False when they would not fit in `room` bytes
// with their NULs, or cannot be measured.
bool fits(const char* severity_word, int severity, const char* text_format,
          __builtin_va_list ap, int room) {
  FILE* null = fopen("/dev/null", "w");
  if (!null) return false;
  int word = severity_word ? fprintf(null, severity_word, severity) : 0;
  __builtin_va_list copy;
  __builtin_va_copy(copy, ap);
  int text = text_format ? vfprintf(null, text_format, copy) : 0;
  __builtin_va_end(copy);
  bool closed = fclose(null) == 0;
  // Each count may come near INT_MAX: compare without adding them up.
  return closed && word >= 0 && text >= 0 && word <= room - 2 && text <= room - 2 - word;
}

}  // namespace

extern "C" int __lfmt_log(const char* text_format, const char* severity_word,
                          __builtin_va_list ap, long flags, int printed) {
  if (printed > printed_limit) {
    errno = ERANGE;
    return -2;
  }
  int severity = int(flags & messages::severity_bits);
  int label_len = int(__builtin_strlen(__pfmt_label));
  int head = 4 + label_len + 1;
  // A line that was printed bounds the record; one that was not (a null
  // stream) is measured first so that it cannot overrun the buffer.
  if (printed == 0 && !fits(severity_word, severity, text_format, ap, data_room - head)) {
    errno = ERANGE;
    return -2;
  }
  char data[data_room];
  amber::u32 word = amber::u32(flags);
  __builtin_memcpy(data, &word, 4);
  __builtin_memcpy(data + 4, __pfmt_label, amber::usize(label_len) + 1);
  char* p = data + head;
  if (severity_word) p += sprintf(p, severity_word, severity);
  *p++ = '\0';
  if (text_format)
    p += vsprintf(p, text_format, ap);
  else
    *p = '\0';
  ++p;

  if (log_fd == -1) {
    bool marked;
    log_fd = messages::open_conslog(&marked);
    if (log_fd == -1 || !marked) return -2;
  }
  messages::LogControl control = messages::console_control(log_priority);
  strbuf ctl{int(sizeof control), int(sizeof control), reinterpret_cast<char*>(&control)};
  strbuf body{data_room, int(p - data), data};
  if (_putmsg(log_fd, &ctl, &body, 0) == -1) return -2;
  return printed;
}
