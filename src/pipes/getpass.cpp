// Reading a password from the terminal with echo off; an interrupt while
// reading is passed on once the terminal is restored.
//
// The interrupt cannot be missed: getpass's handler stays installed for the
// whole call (no reset on delivery, so a second interrupt is counted too)
// and writes a byte to a pipe made for the call, and every one-byte read of
// the terminal waits first for the terminal or that pipe. An interrupt that
// comes at any moment after the handler is in place, even just before the
// wait, leaves the pipe readable and so ends the wait.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <stdio.h>
#include <termio.h>
#include <unistd.h>

#include "support/export.h"

namespace {

constexpr int max_stored = 8;
constexpr unsigned short echo_bits = ECHO | ECHOE | ECHOK | ECHONL;
static_assert(static_cast<unsigned short>(~echo_bits) == 0xff87);
static_assert(TCGETA == 0x5401 && TCSETAF == 0x5404 && TCSETAW == 0x5403);

char area[max_stored + 1];

// Set by the handler; the pipe's write end it signals through.
volatile sig_atomic_t interrupted;
volatile int wake_fd = -1;

void note_interrupt(int) {
  if (interrupted) return;  // one byte is enough to end the wait
  interrupted = 1;
  const int saved_errno = errno;
  const char byte = 0;
  _write(wake_fd, &byte, 1);
  errno = saved_errno;
}

// getpass's handler in place of the caller's SIGINT action, which comes back
// as it was (handler, flags and mask).
class InterruptTakeover {
 public:
  explicit InterruptTakeover(int wake) {
    interrupted = 0;
    wake_fd = wake;
    struct sigaction act {};
    act.sa_handler = note_interrupt;
    _sigemptyset(&act.sa_mask);
    installed_ = _sigaction(SIGINT, &act, &previous_) == 0;
  }
  void restore() {
    if (installed_) _sigaction(SIGINT, &previous_, nullptr);
    installed_ = false;
  }

 private:
  bool installed_;
  struct sigaction previous_ {};
};

// Reads one line from the terminal a byte at a time, so that nothing past
// its end is taken, keeping the first max_stored bytes in the area; stops
// early at end of file, an error or an interrupt. Another signal that cuts
// a wait short only restarts it. Returns the number of bytes kept.
int read_line(int tty, int wake) {
  struct pollfd waits[2] = {{tty, POLLIN | POLLRDNORM, 0},
                            {wake, POLLIN | POLLRDNORM, 0}};
  int n = 0;
  for (;;) {
    if (_poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (waits[1].revents) break;
    char c;
    int got = _read(tty, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || c == '\n' || c == '\r') break;
    if (n < max_stored) area[n++] = c;
  }
  return n;
}

}  // namespace

extern "C" char* _getpass(const char* prompt) {
  const int saved_errno = errno;
  int tty = _open("/dev/tty", O_RDONLY);
  if (tty < 0) return nullptr;
  int wake[2];
  if (_pipe(wake) < 0) {
    const int e = errno;
    _close(tty);
    errno = e;
    return nullptr;
  }
  InterruptTakeover takeover(wake[1]);

  struct termio t;
  bool settings = _ioctl(tty, TCGETA, &t) != -1;
  unsigned short saved_lflag = t.c_lflag;
  if (settings) {
    t.c_lflag &= static_cast<unsigned short>(~echo_bits);
    _ioctl(tty, TCSETAF, &t);
  }
  fputs(prompt, stderr);

  area[read_line(tty, wake[0])] = '\0';

  if (settings) {
    t.c_lflag = saved_lflag;
    _ioctl(tty, TCSETAW, &t);
  }
  putc('\n', stderr);
  takeover.restore();
  _close(wake[0]);
  _close(wake[1]);
  wake_fd = -1;
  _close(tty);
  errno = saved_errno;
  if (interrupted) _kill(_getpid(), SIGINT);
  return area;
}
AMBER_WEAK_ALIAS(_getpass, getpass);
