/* Terminal requests on a pseudo-terminal: both settings records translate
   to and from the device, MIN and TIME share the EOF and EOL slots, and the
   process-group and session requests see the controlling terminal. */
// memcheck: skip (passes bad pointers on purpose)
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/ptms.h>
#include <sys/wait.h>
#include <termio.h>
#include <termios.h>
#include <unistd.h>

static char slave_name[64];

// Opens a new master, leaves the path of its slave in slave_name and returns the descriptor. main
// must call it before anything that opens slave_name.
static int open_master(void) {
  int fd = _open("/dev/ptmx", O_RDWR | O_NOCTTY), n, i = 0;
  char digits[12];
  CHECK(fd >= 0);
  n = _ioctl(fd, ISPTM, 0);
  CHECK(n >= 0);
  // The slave cannot be opened until the pair is unlocked.
  CHECK_INT(0, _ioctl(fd, UNLKPT, 0));
  strcpy(slave_name, "/dev/pts/");
  // Digits come out lowest first and are copied back in reverse: 12 is stored as '2', '1' and
  // becomes "/dev/pts/12". The do loop gives slave 0 its one digit.
  do digits[i++] = (char)('0' + n % 10); while ((n /= 10) > 0);
  n = (int)strlen(slave_name);
  while (i > 0) slave_name[n++] = digits[--i];
  slave_name[n] = 0;
  return fd;
}

/* Linux's own settings record, read and written with raw system calls, to
   put the device at a speed beyond this system's records. */
struct linux_termios {
  // The layout must match the kernel's record byte for byte: four 4-byte words, the line byte and
  // 19 control characters, 36 bytes in all.
  unsigned iflag, oflag, cflag, lflag;
  unsigned char line, cc[19];
};
static int linux_ioctl(int fd, unsigned request, void *arg) {
  int r;
  // Enters the i386 kernel directly, where call 54 is ioctl, so nothing translates the request or
  // the record. An error comes back as a negative number and errno is not touched. The "memory"
  // clobber tells the compiler that the record behind arg may be read or changed.
  __asm__ volatile("int $0x80" : "=a"(r) : "0"(54), "b"(fd), "c"(request), "d"(arg) : "memory");
  return r;
}
#define LINUX_TCGETS 0x5401u
#define LINUX_TCSETS 0x5402u
#define LINUX_CBAUD 0010017u
#define LINUX_B115200 0010002u
#define LINUX_B9600 0000015u

/* 115200 shows as B38400, the nearest speed the records hold, and setting
   the record back keeps 115200; another speed replaces it. */
static void extended_speed(int fd) {
  struct linux_termios l;
  struct termio a;
  struct termios t;
  test_case("a speed above 38400");
  CHECK_INT(0, linux_ioctl(fd, LINUX_TCGETS, &l));
  // The mask covers the extra bit of the high speeds as well, so no part of the old speed is left
  // in the field.
  l.cflag = (l.cflag & ~LINUX_CBAUD) | LINUX_B115200;
  CHECK_INT(0, linux_ioctl(fd, LINUX_TCSETS, &l));
  CHECK_INT(0, _ioctl(fd, TCGETA, &a));
  CHECK_INT(B38400, a.c_cflag & CBAUD);
  CHECK_INT(0, _ioctl(fd, TCGETS, &t));
  CHECK_INT(B38400, t.c_cflag & CBAUD);
  // The record goes back unchanged with B38400 in it; taking that literally would slow the device
  // down.
  CHECK_INT(0, _ioctl(fd, TCSETA, &a));
  CHECK_INT(0, linux_ioctl(fd, LINUX_TCGETS, &l));
  CHECK_INT(LINUX_B115200, l.cflag & LINUX_CBAUD);
  CHECK_INT(0, _ioctl(fd, TCSETS, &t));
  CHECK_INT(0, linux_ioctl(fd, LINUX_TCGETS, &l));
  CHECK_INT(LINUX_B115200, l.cflag & LINUX_CBAUD);
  a.c_cflag = (unsigned short)((a.c_cflag & ~CBAUD) | B9600);
  CHECK_INT(0, _ioctl(fd, TCSETA, &a));
  CHECK_INT(0, linux_ioctl(fd, LINUX_TCGETS, &l));
  CHECK_INT(LINUX_B9600, l.cflag & LINUX_CBAUD);
}

static void settings(int fd) {
  struct termio a;
  struct termios t;

  test_case("the 16-bit record of a fresh terminal");
  CHECK_INT(0, _ioctl(fd, TCGETA, &a));
  CHECK(a.c_lflag & ICANON);
  CHECK(a.c_lflag & ECHO);
  CHECK_INT(3, a.c_cc[VINTR]);  /* ^C */
  CHECK_INT(4, a.c_cc[VEOF]);   /* ^D */

  test_case("echo cleared with TCSETAF, seen by TCGETS");
  // Clears the bits 0x78, which are ECHO, ECHOE, ECHOK and ECHONL, and leaves ICANON alone.
  a.c_lflag &= 0xff87;
  CHECK_INT(0, _ioctl(fd, TCSETAF, &a));
  CHECK_INT(0, _ioctl(fd, TCGETS, &t));
  CHECK_INT(0, t.c_lflag & (ECHO | ECHOE | ECHOK | ECHONL));
  CHECK(t.c_lflag & ICANON);
  CHECK_INT(4, t.c_cc[VEOF]);
  // The 16-bit record has no slot for VSUSP, so setting it must leave the device's ^Z as it was.
  CHECK_INT(26, t.c_cc[VSUSP]); /* ^Z */

  test_case("MIN and TIME in the EOF and EOL slots without ICANON");
  // VMIN and VTIME are the same slots as VEOF and VEOL, so the 3 written next replaces the ^D.
  // Clearing ICANON in the same record is what makes the slots mean MIN and TIME.
  t.c_lflag &= ~ICANON;
  t.c_cc[VMIN] = 3;
  t.c_cc[VTIME] = 7;
  CHECK_INT(0, _ioctl(fd, TCSETS, &t));
  // Zeroed so that the 3 and the 7 checked below can only have come from the device.
  memset(&t, 0, sizeof t);
  CHECK_INT(0, _ioctl(fd, TCGETS, &t));
  CHECK_INT(0, t.c_lflag & ICANON);
  CHECK_INT(3, t.c_cc[VMIN]);
  CHECK_INT(7, t.c_cc[VTIME]);

  test_case("EOF is back with ICANON");
  t.c_lflag |= ICANON | ECHO;
  // The slots still hold 3 and 7 from MIN and TIME; with ICANON back on, they would be taken as
  // the EOF and EOL characters unless set again.
  t.c_cc[VEOF] = 4;
  t.c_cc[VEOL] = 0;
  CHECK_INT(0, _ioctl(fd, TCSETSW, &t));
  CHECK_INT(0, _ioctl(fd, TCGETA, &a));
  CHECK(a.c_lflag & ECHO);
  CHECK_INT(4, a.c_cc[VEOF]);

  test_case("speed and control modes");
  t.c_cflag = (t.c_cflag & ~CBAUD) | B9600 | CLOCAL;
  CHECK_INT(0, _ioctl(fd, TCSETSF, &t));
  CHECK_INT(0, _ioctl(fd, TCGETS, &t));
  CHECK_INT(B9600, t.c_cflag & CBAUD);
  CHECK_INT(CLOCAL, t.c_cflag & CLOCAL);

  test_case("drain, break, flow and flush");
  // A nonzero argument only waits for the output to drain and sends no break.
  CHECK_INT(0, _ioctl(fd, TCSBRK, 1));
  CHECK_INT(0, _ioctl(fd, TCXONC, TCOON));
  CHECK_INT(0, _ioctl(fd, TCFLSH, TCIOFLUSH));

  test_case("window size");
  {
    struct winsize w = {24, 80, 0, 0}, back;
    CHECK_INT(0, _ioctl(fd, TIOCSWINSZ, &w));
    CHECK_INT(0, _ioctl(fd, TIOCGWINSZ, &back));
    CHECK_INT(24, back.ws_row);
    CHECK_INT(80, back.ws_col);
  }

  test_case("bad record addresses");
  errno = 0;
  CHECK_INT(-1, _ioctl(fd, TCGETS, (void *)16));
  CHECK_INT(EFAULT, errno);
  errno = 0;
  CHECK_INT(-1, _ioctl(fd, TCSETA, (void *)16));
  CHECK_INT(EFAULT, errno);
}

/* In a new session the slave becomes the controlling terminal: the
   session and group requests then agree with getsid and getpgrp. */
static void session(void) {
  int status = 0;
  pid_t pid = _fork();
  if (pid == 0) {
    int fd, sid = -1, pgrp = -1, ok = 1;
    // The child must lead a new session without a terminal: only then does opening the slave
    // without O_NOCTTY make it the controlling terminal. Exit codes 2 and 3 tell a failed setsid
    // or open from a failed request, which gives 1.
    if (_setsid() < 0) _exit(2);
    fd = _open(slave_name, O_RDWR);
    if (fd < 0) _exit(3);
    ok &= _ioctl(fd, TIOCGSID, &sid) == 0 && sid == _getsid(0);
    ok &= _ioctl(fd, TIOCGPGRP, &pgrp) == 0 && pgrp == _getpgrp();
    ok &= _ioctl(fd, TIOCSPGRP, &pgrp) == 0;
    _exit(ok ? 0 : 1);
  }
  test_case("session and process group of the controlling terminal");
  CHECK_INT(pid, _waitpid(pid, &status, 0));
  CHECK(WIFEXITED(status));
  CHECK_INT(0, WEXITSTATUS(status));
}

int main(void) {
  int master = open_master(), slave;
  struct termios t;
  int sid;
  // O_NOCTTY keeps the slave from becoming this process's controlling terminal; the ENOTTY check
  // for TIOCGSID below depends on that.
  slave = _open(slave_name, O_RDWR | O_NOCTTY);
  CHECK(slave >= 0);
  if (slave < 0) return test_end();
  settings(slave);
  extended_speed(slave);

  test_case("ttyname");
  {
    char *name = _ttyname(slave);
    CHECK(name != NULL);
    if (name) CHECK_STR(slave_name, name);
    errno = 0;
    CHECK(_ttyname(99) == NULL);
    CHECK_INT(EBADF, errno);
  }

  test_case("not the caller's controlling terminal");
  errno = 0;
  CHECK_INT(-1, _ioctl(slave, TIOCGSID, &sid));
  CHECK_INT(ENOTTY, errno);
  session();

  test_case("requests without a counterpart");
  errno = 0;
  // These numbers lie in the same 0x54 range as the Linux requests above, but must be refused here
  // and not passed on to the device.
  CHECK_INT(-1, _ioctl(slave, 0x5408, &t));
  CHECK_INT(EINVAL, errno);
  errno = 0;
  CHECK_INT(-1, _ioctl(slave, 0x5411, &t));
  CHECK_INT(EINVAL, errno);

  test_case("ISPTM on a slave");
  errno = 0;
  // On the master this request gives the slave's number, so its failure here tells the two ends
  // apart.
  CHECK_INT(-1, _ioctl(slave, ISPTM, 0));
  CHECK_INT(ENOTTY, errno);

  test_case("a file is not a terminal");
  {
    int fd = _open("file", O_RDWR | O_CREAT | O_TRUNC, 0600);
    errno = 0;
    CHECK_INT(-1, _ioctl(fd, TCGETA, &t));
    CHECK_INT(ENOTTY, errno);
    errno = 0;
    CHECK(_ttyname(fd) == NULL);
    CHECK_INT(ENOTTY, errno);
    _close(fd);
    _unlink("file");
  }
  _close(slave);
  // The master is closed last, because closing it hangs up the slave.
  _close(master);
  return test_end();
}
