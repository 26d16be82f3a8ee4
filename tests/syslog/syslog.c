/* The system log client: records read from a FIFO standing for the console
   log, taken apart from the framed data the host writes; the time and
   identity prefix, the process id, "%m", the first line only, the priority
   and mask filters, the length limit, closing and reopening. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <syslog.h>
#include <time.h>

#include "../messages/log_records.h"
#include "../messages/scratch_root.h"

static int log_reader; /* the test's end of the FIFO */

/* The records that arrived since the last call, into r (at most max). */
static int arrived(struct log_record *r, int max, unsigned char *buf, int size) {
  int n = _read(log_reader, buf, (unsigned)size);
  if (n < 0) return errno == EAGAIN ? 0 : -1;
  return split_records(buf, n, r, max);
}

/* One record with the priority and the text after its 16-character time
   stamp, which must be the time between `before` and now. */
static void check_one(int priority, const char *text, time_t before) {
  static unsigned char buf[8192];
  struct log_record r[4];
  unsigned char ctl[24];
  time_t after = time(NULL);
  int count = arrived(r, 4, buf, sizeof buf);
  if (!CHECK_INT(1, count)) return;
  expected_control(ctl, priority);
  CHECK_MEM(ctl, 24, r[0].ctl, r[0].ctl_len);
  if (!CHECK_INT(16 + strlen(text) + 1, r[0].data_len)) return;
  CHECK(memcmp(r[0].data, ctime(&before) + 4, 15) == 0 ||
        memcmp(r[0].data, ctime(&after) + 4, 15) == 0);
  CHECK_INT(' ', r[0].data[15]);
  CHECK_MEM(text, strlen(text) + 1, r[0].data + 16, r[0].data_len - 16);
}

static void check_none(void) {
  static unsigned char buf[8192];
  struct log_record r[4];
  CHECK_INT(0, arrived(r, 4, buf, sizeof buf));
}

/* The descriptors open on the FIFO (other than the test's own). */
static int log_descriptors(int *cloexec) {
  struct stat fifo, st;
  int fd, found = 0;
  stat("root/dev/conslog", &fifo);
  *cloexec = 0;
  for (fd = 3; fd < 64; fd++) {
    if (fd == log_reader || fstat(fd, &st) != 0 || st.st_ino != fifo.st_ino) continue;
    found++;
    *cloexec = _fcntl(fd, F_GETFD) & FD_CLOEXEC;
  }
  return found;
}

int main(void) {
  char pid_text[64], expect[2048], format[2048];
  time_t t;
  int cloexec, i;
  scratch_root_install();
  _unlink("root/dev/conslog");
  CHECK_INT(0, mknod("root/dev/conslog", S_IFIFO | 0644, 0));
  log_reader = _open("root/dev/conslog", O_RDWR | O_NONBLOCK);
  CHECK(log_reader >= 0);

  test_case("nothing before _abi_openlog; setlogmask makes no record");
  CHECK_INT(0, _abi_setlogmask(LOG_MASK(LOG_ERR)));
  _abi_syslog(LOG_ERR, "early");
  check_none();
  CHECK_INT(0, log_descriptors(&cloexec));

  test_case("identity, process id and message");
  _abi_openlog(NULL, LOG_PID, 0);
  CHECK_INT(0, log_descriptors(&cloexec)); /* opened by the first message */
  t = time(NULL);
  _abi_syslog(LOG_ERR, "hello %d", 5);
  sprintf(pid_text, "syslog[%d]: ", (int)_getpid());
  strcpy(expect, pid_text);
  strcat(expect, "hello 5\n");
  check_one(LOG_USER | LOG_ERR, expect, t);
  CHECK_INT(1, log_descriptors(&cloexec));
  CHECK_INT(FD_CLOEXEC, cloexec);

  test_case("a new identity and facility, no process id");
  _abi_openlog("tool", 0, LOG_LOCAL3);
  t = time(NULL);
  _abi_syslog(LOG_WARNING, "warned");
  check_one(LOG_LOCAL3 | LOG_WARNING, "tool: warned\n", t);
  test_case("a facility given with the message");
  _abi_syslog(LOG_MAIL | LOG_NOTICE, "mail");
  check_one(LOG_MAIL | LOG_NOTICE, "tool: mail\n", t);

  test_case("only the first line; %m; %% stays");
  _abi_syslog(LOG_INFO, "first %s\nsecond", "line");
  check_one(LOG_LOCAL3 | LOG_INFO, "tool: first line\n", t);
  errno = ENOENT;
  _abi_syslog(LOG_INFO, "open: %m, 100%% sure");
  strcpy(expect, "tool: open: ");
  strcat(expect, strerror(ENOENT));
  strcat(expect, ", 100% sure\n");
  check_one(LOG_LOCAL3 | LOG_INFO, expect, t);
  CHECK_INT(ENOENT, errno);

  test_case("priorities that are ignored");
  _abi_syslog(0, "zero");
  _abi_syslog(-1, "negative");
  _abi_syslog((24 << 3) | LOG_ERR, "facility 24");
  _abi_syslog((127 << 3) | LOG_ERR, "facility 127");
  check_none();

  test_case("the level mask");
  CHECK_INT(0xff, _abi_setlogmask(0));
  CHECK_INT(0xff, _abi_setlogmask(LOG_MASK(LOG_ERR)));
  _abi_syslog(LOG_WARNING, "masked");
  check_none();
  _abi_syslog(LOG_ERR, "kept");
  check_one(LOG_LOCAL3 | LOG_ERR, "tool: kept\n", t);
  CHECK_INT(LOG_MASK(LOG_ERR), _abi_setlogmask(0xff));

  test_case("the record limit of 1024 bytes");
  /* 16 + "tool: " 6 + text and newline + NUL = 1024 */
  for (i = 0; i < 1000; i++) format[i] = 'a' + i % 26;
  format[1000] = 0;
  _abi_syslog(LOG_INFO, "%.1000s", format);
  strcpy(expect, "tool: ");
  strncat(expect, format, 1000);
  strcat(expect, "\n");
  check_one(LOG_LOCAL3 | LOG_INFO, expect, t);
  format[1000] = 'z'; /* one character more: 1025 bytes */
  format[1001] = 0;
  _abi_syslog(LOG_INFO, "%s", format);
  _abi_syslog(LOG_INFO, "%s%s", format, format);
  check_none();
  test_case("a format longer than the work buffer is cut");
  /* 700 "%%" pairs: the expanded format keeps 511 of them (1022 bytes, then
     the newline and NUL), which print as 511 percent signs */
  for (i = 0; i < 1400; i++) format[i] = '%';
  format[1400] = 0;
  _abi_syslog(LOG_INFO, format);
  strcpy(expect, "tool: ");
  for (i = 0; i < 511; i++) expect[6 + i] = '%';
  strcpy(expect + 6 + 511, "\n");
  check_one(LOG_LOCAL3 | LOG_INFO, expect, t);

  test_case("closing, and reopening with the next message");
  _abi_closelog();
  CHECK_INT(0, log_descriptors(&cloexec));
  _abi_syslog(LOG_ERR, "again");
  check_one(LOG_LOCAL3 | LOG_ERR, "tool: again\n", t);
  CHECK_INT(1, log_descriptors(&cloexec));

  test_case("LOG_NDELAY opens at once");
  _abi_closelog();
  _abi_openlog("tool", LOG_NDELAY, 0);
  CHECK_INT(1, log_descriptors(&cloexec));
  CHECK_INT(FD_CLOEXEC, cloexec);
  _abi_openlog("tool", LOG_NDELAY, 0);
  CHECK_INT(1, log_descriptors(&cloexec));
  return test_end();
}
