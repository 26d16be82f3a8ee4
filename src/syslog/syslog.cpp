// _abi_syslog: one message, "Mmm dd hh:mm:ss ident[pid]: text\n", sent to
// the console log; on failure, and when asked, written to the system
// console by a child process.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <stropts.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "messages/console_log.h"
#include "support/types.h"
#include "syslog/config.h"

namespace slog {
namespace {

constexpr int record_room = 1024;  // the record text with its NUL
constexpr int format_room = 1024;  // the expanded format with "\n" and NUL
constexpr char console_path[] = "/dev/syscon";
constexpr unsigned console_timeout = 5;

bool logged(const Config* c, int priority) {
  return priority > 0 && ((priority & facility_mask) >> 3) < facility_count &&
         (c->mask & (1 << (priority & LOG_PRIMASK)));
}

// Appends n bytes at `at` if they fit before `end`.
bool append(char*& at, const char* end, const char* s, amber::usize n) {
  if (n > amber::usize(end - at)) return false;
  __builtin_memcpy(at, s, n);
  at += n;
  return true;
}

// The time, the identity, the process id and ": " into `out`; its length,
// or -1 when it does not fit in the record.
int prefix(char* out, const Config* c) {
  char* at = out;
  const char* end = out + record_room - 1;
  time_t now = time(nullptr);
  const char* stamp = ctime(&now);
  char pid[16];
  int pid_len = (c->options & LOG_PID) ? sprintf(pid, "[%d]", int(_getpid())) : 0;
  if (!append(at, end, stamp + 4, 15) || !append(at, end, " ", 1) ||
      !append(at, end, c->ident, strlen(c->ident)) ||
      !append(at, end, pid, amber::usize(pid_len)) || !append(at, end, ": ", 2))
    return -1;
  return int(at - out);
}

// The caller's format up to its first newline, "%m" replaced by the text
// of `error`, cut to fit with the newline and NUL it ends with. The error
// text comes from the locale's catalogue, so a '%' in it is doubled and
// stays plain text.
void expand(char* out, const char* format, int error) {
  char* at = out;
  const char* end = out + format_room - 2;
  char numbered[24];
  for (const char* p = format; *p && *p != '\n'; ++p) {
    if (*p != '%' || !p[1]) {
      if (!append(at, end, p, 1)) break;
      continue;
    }
    if (p[1] != 'm') {
      if (!append(at, end, p, 2)) break;
      ++p;
      continue;
    }
    const char* text = strerror(error);
    if (!text) {
      sprintf(numbered, "error %d", error);
      text = numbered;
    }
    bool fits = true;
    for (; *text && fits; ++text)
      fits = *text == '%' ? append(at, end, "%%", 2) : append(at, end, text, 1);
    if (!fits) break;
    ++p;
  }
  *at++ = '\n';
  *at = '\0';
}

// The child of the console fallback: the message (without the time and
// identity) and "\r" to the system console, given up after 5 seconds.
[[noreturn]] void to_console(char* message, int length) {
  signal(SIGALRM, SIG_DFL);
  sigset_t mask;
  _sigprocmask(SIG_BLOCK, nullptr, &mask);
  _sigdelset(&mask, SIGALRM);
  _sigprocmask(SIG_SETMASK, &mask, nullptr);
  _alarm(console_timeout);
  int fd = _open(console_path, O_WRONLY);
  if (fd >= 0) {
    _alarm(0);
    message[length] = '\r';
    _write(fd, message, unsigned(length) + 1);
    _close(fd);
  }
  _exit(0);
}

void send(int priority, const char* format, __builtin_va_list ap) {
  int error = errno;
  Config* c = __syslog;
  if (!c || !logged(c, priority)) return;
  if (c->fd < 0) _abi_openlog(c->ident, c->options | LOG_NDELAY, 0);
  if (!(priority & facility_mask)) priority |= c->facility;

  char record[record_room + 1];  // room for the console's "\r"
  int head = prefix(record, c);
  if (head < 0) return;
  char expanded[format_room];
  expand(expanded, format, error);

  __builtin_va_list again;
  __builtin_va_copy(again, ap);
  int length = messages::measure(expanded, ap);
  // The count may come near INT_MAX: compare it with the room left.
  if (length < 0 || length > record_room - 1 - head) {
    __builtin_va_end(again);
    return;
  }
  int total = head + vsprintf(record + head, expanded, again);
  __builtin_va_end(again);

  messages::LogControl control = messages::console_control(priority);
  strbuf ctl{int(sizeof control), int(sizeof control), reinterpret_cast<char*>(&control)};
  strbuf data{record_room + 1, total + 1, record};
  if (_putmsg(c->fd, &ctl, &data, 0) != -1 || !(c->options & LOG_CONS)) return;

  pid_t pid = _abi_vfork();
  if (pid < 0) return;
  if (pid == 0) to_console(record + head, total - head);
  if (!(c->options & LOG_NOWAIT)) _waitpid(pid, nullptr, 0);
}

}  // namespace
}  // namespace slog

extern "C" void _abi_syslog(int priority, const char* format, ...) {
  __builtin_va_list ap;
  __builtin_va_start(ap, format);
  slog::send(priority, format, ap);
  __builtin_va_end(ap);
}
