/* Streams on a pseudo-terminal: line buffering chosen by the terminal test,
   when output reaches the descriptor, and the flush of prompts before
   input is read. */
#include "harness.h"
#include "stdio/child.h"
#include "stdio/pty.h"
#include "stdio/syslog.h"
#include <stdio.h>
#include <string.h>

static int master, slave;

/* The writes that reached the slave since the log was reset, as lengths. */
static int writes_to(int fd, unsigned *lens, int max) {
  int i, n = 0;
  for (i = 0; i < wlog.calls && i < LOG_MAX; i++)
    if (wlog.fd[i] == fd && n < max) lens[n++] = wlog.len[i];
  return n;
}

static void line_buffered_putc(void) {
  FILE *f = fdopen(slave, "w");
  unsigned lens[8];
  test_case("putc on a terminal stream");
  CHECK(f != NULL);
  log_reset(&wlog);
  putc('a', f);
  putc('b', f);
  CHECK_INT(_IOWRT | _IOLBF, f->_flag & (_IOWRT | _IOLBF | _IONBF));
  CHECK_INT(0, writes_to(slave, lens, 8));
  CHECK(f->_cnt <= 0);
  putc('\n', f);
  CHECK_INT(1, writes_to(slave, lens, 8));
  CHECK_INT(3, lens[0]);

  test_case("fputs keeps a line-buffered line");
  log_reset(&wlog);
  CHECK_INT(6, fputs("x\nyz\nw", f));
  CHECK_INT(0, writes_to(slave, lens, 8));
  putc('\n', f);
  CHECK_INT(1, writes_to(slave, lens, 8));
  CHECK_INT(7, lens[0]);

  test_case("fwrite with a newline writes the line out");
  log_reset(&wlog);
  CHECK_INT(3, fwrite("q\nr", 1, 3, f));
  CHECK_INT(1, writes_to(slave, lens, 8));
  CHECK_INT(3, lens[0]);
  log_reset(&wlog);
  CHECK_INT(2, fwrite("st", 1, 2, f));
  CHECK_INT(0, writes_to(slave, lens, 8));
  fflush(f);
  CHECK_INT(1, writes_to(slave, lens, 8));
  /* The descriptor is shared with later cases: release the buffer, then
     drop the record only. */
  setbuf(f, NULL);
  f->_flag = 0;
}

static void unbuffered_putc(void) {
  FILE *f = fdopen(slave, "w");
  unsigned lens[8];
  test_case("putc on an unbuffered stream");
  CHECK_INT(0, setvbuf(f, NULL, _IONBF, 0));
  log_reset(&wlog);
  CHECK_INT('o', putc('o', f));
  CHECK_INT('k', putc('k', f));
  CHECK_INT(2, writes_to(slave, lens, 8));
  CHECK(lens[0] == 1 && lens[1] == 1);
  f->_flag = 0;
}

/* The input side: a prompt on a line-buffered stream is written before a
   line-buffered input stream reads. */
static void prompt_before_read(void) {
  FILE *out = fdopen(slave, "w");
  FILE *in = fdopen(slave, "r");
  char line[16];
  unsigned lens[8];
  test_case("prompt shown before input");
  _write(master, "42\n", 3);
  CHECK_INT('x', putc('x', out)); /* gives `out` its line-buffered buffer */
  log_reset(&wlog);
  log_reset(&rlog);
  fputs("> ", out);
  CHECK_INT(0, writes_to(slave, lens, 8));
  CHECK(fgets(line, sizeof line, in) == line);
  CHECK_STR("42\n", line);
  CHECK_INT(1, writes_to(slave, lens, 8));
  CHECK_INT(3, lens[0]);
  CHECK(wlog.calls >= 1 && rlog.calls >= 1);
  CHECK_INT(_IOREAD | _IOLBF, in->_flag & (_IOREAD | _IOLBF));
  out->_flag = 0;
  in->_flag = 0;
}

/* Scenarios on a fresh stdout, which is the terminal. */
static int puts_on_fresh_stdout(void) {
  unsigned lens[8];
  _dup2(slave, 1);
  log_reset(&wlog);
  test_case("puts to a fresh terminal stdout");
  CHECK_INT(3, puts("hi"));
  CHECK_INT(1, writes_to(1, lens, 8));
  CHECK_INT(3, lens[0]);
  return test_end();
}

static int fwrite_then_putchar(void) {
  unsigned lens[8];
  _dup2(slave, 1);
  log_reset(&wlog);
  test_case("fwrite of one byte, then a newline");
  CHECK_INT(1, fwrite("z", 1, 1, stdout));
  CHECK(stdout->_cnt <= 0);
  CHECK_INT(0, writes_to(1, lens, 8));
  putchar('\n');
  CHECK_INT(1, writes_to(1, lens, 8));
  CHECK_INT(2, lens[0]);
  return test_end();
}

static int setbuf_on_terminal(void) {
  static char buf[BUFSIZ];
  _dup2(slave, 1);
  test_case("setbuf with a buffer on a terminal");
  setbuf(stdout, buf);
  CHECK_INT(_IOLBF, stdout->_flag & (_IOLBF | _IONBF | _IOMYBUF));
  CHECK(stdout->_base == (unsigned char *)buf + 4);
  CHECK(_bufendtab[1] == (unsigned char *)buf + 4 + 1016);
  return test_end();
}

/* Drains what the slave wrote so the terminal never fills up. */
static void drain(void) {
  char junk[256];
  int fl = _fcntl(master, F_GETFL);
  _fcntl(master, F_SETFL, fl | O_NONBLOCK);
  while (_read(master, junk, sizeof junk) > 0) {
  }
  _fcntl(master, F_SETFL, fl);
}

int main(void) {
  slave = open_pty(&master);
  CHECK(slave >= 0);
  if (slave < 0) return test_end();
  test_case("terminal test");
  CHECK_INT(1, isatty(slave));
  CHECK_INT(1, _isatty(master));
  errno = 1234;
  CHECK_INT(0, isatty(-1));
  CHECK_INT(1234, errno);
  line_buffered_putc();
  drain();
  unbuffered_putc();
  drain();
  prompt_before_read();
  drain();
  test_case("children");
  CHECK_INT(0, in_child(puts_on_fresh_stdout));
  CHECK_INT(0, in_child(fwrite_then_putchar));
  CHECK_INT(0, in_child(setbuf_on_terminal));
  drain();
  return test_end();
}
