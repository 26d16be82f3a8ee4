// Reading a password from the terminal with echo off; an interrupt while
// reading is passed on once the terminal is restored.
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
volatile int interrupts;

void count_interrupt(int) { ++interrupts; }

}  // namespace

extern "C" char* _getpass(const char* prompt) {
  FILE* tty = fopen("/dev/tty", "r");
  if (!tty) return nullptr;
  setbuf(tty, nullptr);
  interrupts = 0;
  void (*previous)(int) = signal(SIGINT, count_interrupt);

  struct termio t;
  bool settings = _ioctl(tty->_file, TCGETA, &t) != -1;
  unsigned short saved_lflag = t.c_lflag;
  if (settings) {
    t.c_lflag &= static_cast<unsigned short>(~echo_bits);
    _ioctl(tty->_file, TCSETAF, &t);
  }
  fputs(prompt, stderr);

  int n = 0;
  if (!interrupts)
    for (int c; (c = getc(tty)) != '\n' && c != '\r' && c != EOF && !interrupts;)
      if (n < max_stored) area[n++] = static_cast<char>(c);
  area[n] = '\0';

  if (settings) {
    t.c_lflag = saved_lflag;
    _ioctl(tty->_file, TCSETAW, &t);
  }
  putc('\n', stderr);
  signal(SIGINT, previous);
  fclose(tty);
  if (interrupts) _kill(_getpid(), SIGINT);
  return area;
}
AMBER_WEAK_ALIAS(_getpass, getpass);
