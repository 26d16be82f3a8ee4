// fmtmsg: one classified message, laid out in columns, to standard error
// (the components MSGVERB selects) and/or the console (all of them).
#include <stdio.h>
#include <string.h>

#include "messages/classified.h"
#include "support/export.h"
#include "support/types.h"

namespace messages::classified {
namespace {

constexpr int label_longest = 25;
constexpr int tag_longest = 32;
constexpr int text_column = 8;
constexpr char action_lead[] = "TO FIX: ";
constexpr char no_text[] = "No text provided with this message";

// Collects output in runs and hands each full run to the stream with one
// fwrite, so an unbuffered stream is not written a character at a time.
class Writer {
 public:
  explicit Writer(FILE* stream) : stream_(stream) {}
  void put(const char* s, amber::usize n) {
    while (n > 0) {
      amber::usize room = sizeof buf_ - used_;
      amber::usize step = n < room ? n : room;
      __builtin_memcpy(buf_ + used_, s, step);
      used_ += step;
      s += step;
      n -= step;
      if (used_ == sizeof buf_) flush();
    }
  }
  void put(const char* s) { put(s, strlen(s)); }
  void spaces(int n) {
    static constexpr char blanks[] = "                ";
    for (; n > 0; n -= int(sizeof blanks - 1))
      put(blanks, amber::usize(n < int(sizeof blanks - 1) ? n : int(sizeof blanks - 1)));
  }
  // The text with `indent` spaces after each newline.
  void indented(const char* s, int indent) {
    while (const char* nl = strchr(s, '\n')) {
      put(s, amber::usize(nl - s + 1));
      spaces(indent);
      s = nl + 1;
    }
    put(s);
  }
  void flush() {
    if (used_) fwrite(buf_, 1, used_, stream_);
    used_ = 0;
  }

 private:
  FILE* stream_;
  char buf_[256];
  amber::usize used_ = 0;
};

int bounded_length(const char* s, int longest) {
  int n = 0;
  while (n < longest && s[n]) ++n;
  return n;
}

// Writes the message with the components of `mask`; false when the
// stream's error indicator is set afterwards.
bool write_message(FILE* stream, int mask, const char* label, int severity,
                   const char* text, const char* action, const char* tag) {
  bool has_label = (mask & show_label) && label;
  bool has_severity = (mask & show_severity) && severity != 0;
  bool has_text = (mask & show_text) && text;
  bool has_action = (mask & show_action) && action;
  bool has_tag = (mask & show_tag) && tag;

  char numbered[15];
  const char* word = nullptr;
  if (has_severity) {
    word = severity_string(severity);
    if (!word) {
      sprintf(numbered, "SV=%d", severity);
      word = numbered;
    }
  }
  int label_len = has_label ? bounded_length(label, label_longest) : 0;
  int prefix = (has_label ? label_len + 2 : 0) + (has_severity ? int(strlen(word)) + 2 : 0);
  int lead = 0, text_indent = prefix, action_pad = 0, action_indent = 0;
  if (has_text && has_action) {
    if (prefix > text_column) {
      action_pad = prefix - text_column;
      action_indent = prefix;
    } else if (has_label || has_severity) {
      lead = text_column - prefix;
      text_indent = action_indent = text_column;
    } else {
      text_indent = 0;
      action_indent = text_column;
    }
  } else if (has_action) {
    action_indent = prefix + text_column;
  }

  stream->_flag &= static_cast<unsigned char>(~(_IOEOF | _IOERR));
  Writer out(stream);
  if (has_label) {
    out.spaces(lead);
    out.put(label, amber::usize(label_len));
    if (has_severity || has_text || has_action || has_tag) out.put(": ");
  }
  if (has_severity) {
    if (!has_label) out.spaces(lead);
    out.put(word);
    if (has_text || has_action || has_tag) out.put(": ");
  }
  if (has_text) out.indented(text, text_indent);
  if (has_action) {
    if (has_text) {
      out.put("\n");
      out.spaces(action_pad);
    }
    out.put(action_lead);
    out.indented(action, action_indent);
  }
  if (has_tag) {
    if (has_action)
      out.put("  ");
    else if (has_text)
      out.put("\n");
    out.put(tag, amber::usize(bounded_length(tag, tag_longest)));
  }
  out.put("\n");
  out.flush();
  return !(stream->_flag & _IOERR);
}

}  // namespace
}  // namespace messages::classified

using namespace messages::classified;

// A console message whose bytes are only written when its stream is closed
// counts as failed when that close fails.
extern "C" int _fmtmsg(long classification, const char* label, int severity,
                       const char* text, const char* action, const char* tag) {
  int mask = verbosity();
  read_sev_level();
  if (!text) text = no_text;
  int result = MM_OK;
  if ((classification & MM_PRINT) &&
      !write_message(stderr, mask, label, severity, text, action, tag))
    result |= MM_NOMSG;
  if (classification & MM_CONSOLE) {
    FILE* console = fopen("/dev/console", "w");
    if (!console) {
      result |= MM_NOCON;
    } else {
      bool written = write_message(console, show_all, label, severity, text, action, tag);
      if (fclose(console) != 0 || !written) result |= MM_NOCON;
    }
  }
  return result == (MM_NOMSG | MM_NOCON) ? MM_NOTOK : result;
}
AMBER_WEAK_ALIAS(_fmtmsg, fmtmsg);
