// Formatting and writing one trace line. Everything the line shows is read
// through the guarded copy, so a bad pointer in a traced call shows as an
// address instead of crashing the tracer; the line goes out in one write,
// so lines of several processes appending to one file never interleave.
#include <errno.h>
#include <fcntl.h>

#include "kernel/syscall.h"
#include "kernel/user_copy.h"
#include "trace/names.h"
#include "trace/state.h"
#include "trace/trace.h"

namespace host::trace {
namespace {

constexpr u32 string_limit = 200, bytes_limit = 32;

class Line {
 public:
  // Characters past the first 1022 are dropped; the room held back lets end() store its newline
  // even on a cut line.
  void put(char c) {
    if (len_ < sizeof buf_ - 2) buf_[len_++] = c;
  }
  void put(const char* s) {
    while (*s) put(*s++);
  }
  void number(u32 v, bool negative = false, u32 base = 10) {
    // Twelve places are enough down to base 8, where 32 bits take 11 digits. Digits come lowest
    // first and go out in reverse.
    char digits[12];
    int n = 0;
    do digits[n++] = "0123456789abcdef"[v % base]; while ((v /= base) != 0);
    if (negative) put('-');
    while (n) put(digits[--n]);
  }
  void sint(u32 v) {
    int i = static_cast<int>(v);
    // Negating as unsigned stays defined for the lowest int: 0x80000000 gives the magnitude
    // 2147483648.
    number(i < 0 ? 0u - v : v, i < 0);
  }
  void hex(u32 v) {
    put("0x");
    number(v, false, 16);
  }
  // Escapes keep the record on one line: byte 0x07 becomes \x07. `more` marks data cut at n, with
  // dots after the closing quote.
  void quoted(const unsigned char* s, u32 n, bool more) {
    put('"');
    for (u32 i = 0; i < n; ++i) {
      unsigned char c = s[i];
      if (c == '"' || c == '\\') put('\\'), put(static_cast<char>(c));
      else if (c == '\n') put("\\n");
      else if (c == '\t') put("\\t");
      else if (c >= 0x20 && c < 0x7f) put(static_cast<char>(c));
      else put("\\x"), put("0123456789abcdef"[c >> 4]), put("0123456789abcdef"[c & 15]);
    }
    put('"');
    if (more) put("...");
  }
  void end() { buf_[len_++] = '\n'; }
  const char* data() const { return buf_; }
  u32 size() const { return len_; }

 private:
  char buf_[1024];
  u32 len_ = 0;
};

void string_at(Line& line, u32 address) {
  const char* s = reinterpret_cast<const char*>(address);
  if (!s) return line.put("NULL");
  // -1 falls back to the bare address; -2 is taken as a string over the limit, so its first 200
  // bytes are shown, then dots. Other values must not exceed string_limit, the size of `copy`.
  int n = __host_user_strlen(s, string_limit + 1);
  if (n == -1) return line.hex(address);
  unsigned char copy[string_limit];
  u32 take = n == -2 ? string_limit : static_cast<u32>(n);
  if (__host_user_copy(copy, s, take) != 0) return line.hex(address);
  line.quoted(copy, take, n == -2);
}

void bytes_at(Line& line, u32 address, u32 length) {
  unsigned char copy[bytes_limit];
  u32 take = length < bytes_limit ? length : bytes_limit;
  // A null address prints as 0x0; a length of 40 copies 32 bytes and adds dots.
  if (!address || __host_user_copy(copy, reinterpret_cast<const void*>(address), take) != 0)
    return line.hex(address);
  line.quoted(copy, take, take < length);
}

void open_flags(Line& line, u32 v) {
  static constexpr const char* modes[] = {"O_RDONLY", "O_WRONLY", "O_RDWR", "O_ACCMODE"};
  line.put(modes[v & O_ACCMODE]);
  u32 rest = v & ~static_cast<u32>(O_ACCMODE);
  FlagTable names = open_flag_names();
  for (int i = 0; i < names.count; ++i) {
    u32 bit = static_cast<u32>(names.entries[i].value);
    // An entry matches when it shares any bit with what is left, and then all its bits are
    // cleared, so table order decides between overlapping names. Bits that no entry claims end up
    // in hex.
    if (bit & O_ACCMODE || !(rest & bit)) continue;
    line.put('|');
    line.put(names.entries[i].name);
    rest &= ~bit;
  }
  if (rest) line.put('|'), line.hex(rest);
}

void named(Line& line, const char* name, u32 v) {
  if (name) line.put(name);
  else line.sint(v);
}

void show(Line& line, const Arg& a) {
  switch (a.kind) {
    case Kind::sint: return line.sint(a.value);
    case Kind::uint: return line.number(a.value);
    case Kind::hex: return line.hex(a.value);
    case Kind::octal: line.put('0'); return line.number(a.value, false, 8);
    case Kind::pointer: return a.value ? line.hex(a.value) : line.put("NULL");
    case Kind::string: return string_at(line, a.value);
    case Kind::bytes: return bytes_at(line, a.value, a.length);
    case Kind::open_flags: return open_flags(line, a.value);
    case Kind::fcntl_command: return named(line, fcntl_name(static_cast<int>(a.value)), a.value);
    case Kind::signal: return named(line, signal_name(static_cast<int>(a.value)), a.value);
  }
}

}  // namespace

void record(const char* name, const Arg* args, int count, const Arg* result, bool failed) {
  // The error is named from this copy, which is put back at the end so that the caller still finds
  // the errno of the traced call.
  int saved = errno;
  Line line;
  line.put('[');
  line.number(static_cast<u32>(call(nr::getpid)));
  line.put("] ");
  line.put(name);
  line.put('(');
  // Goes by `count`, since done() and begin() append a filler entry to keep the array from being
  // empty.
  for (int i = 0; i < count; ++i) {
    if (i) line.put(", ");
    show(line, args[i]);
  }
  line.put(')');
  if (result) {
    line.put(" = ");
    show(line, *result);
    if (failed) {
      line.put(' ');
      named(line, error_name(saved), static_cast<u32>(saved));
    }
  }
  line.end();
  // The result is ignored: a failed write loses the line but does not change the traced call's
  // outcome.
  call(nr::write, state::descriptor(), line.data(), line.size());
  errno = saved;
}

}  // namespace host::trace
