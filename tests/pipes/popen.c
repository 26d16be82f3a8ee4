/* popen and pclose with the shell: output read from a command, input
   written to one, exit statuses in the wait format, streams not inherited
   by later commands, and pclose of other streams. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>
#include "../stdio/child.h"

static int never_popened(void) {
  FILE *f = fopen("plain.txt", "w");
  errno = 0;
  CHECK_INT(-1, pclose(f));
  CHECK_INT(ECHILD, errno);
  fclose(f);
  return test_end();
}

int main(void) {
  static const struct {
    const char *command;
    int status;
  } statuses[] = {
      {"exit 0", 0},
      {"exit 3", 3 << 8},
      {"exit 255", 255 << 8},
      {"true", 0},
      {"false", 1 << 8},
      {"kill -9 $$", 9},
      {"no-such-command-here 2>/dev/null", 127 << 8},
  };
  unsigned i;
  char line[64];
  FILE *p, *q;
  int fd, n;

  test_case("pclose before any popen");
  CHECK_INT(0, in_child(never_popened));

  _alarm(60); /* a stream inherited by a later command would hang */
  for (i = 0; i < sizeof statuses / sizeof statuses[0]; i++) {
    test_case(statuses[i].command);
    p = popen(statuses[i].command, "r");
    CHECK(p != NULL);
    if (p) CHECK_INT(statuses[i].status, pclose(p));
  }

  test_case("reading a command's output");
  p = popen("echo hello; echo world", "r");
  CHECK(p != NULL);
  CHECK_STR("hello\n", fgets(line, sizeof line, p));
  CHECK_STR("world\n", fgets(line, sizeof line, p));
  CHECK(fgets(line, sizeof line, p) == NULL);
  CHECK_INT(0, pclose(p));

  test_case("writing a command's input");
  p = popen("cat > written.txt; exit 4", "w");
  CHECK(p != NULL);
  CHECK(fputs("to the command\n", p) >= 0);
  CHECK_INT(4 << 8, pclose(p));
  fd = _open("written.txt", O_RDONLY);
  n = _read(fd, line, sizeof line);
  _close(fd);
  CHECK_MEM("to the command\n", 15, line, n);

  test_case("a later command does not hold an earlier stream");
  p = popen("cat > first.txt", "w");
  q = popen("cat > second.txt", "w");
  CHECK(p != NULL && q != NULL);
  fputs("one\n", p);
  fputs("two\n", q);
  CHECK_INT(0, pclose(p)); /* cat sees end of file although q runs */
  CHECK_INT(0, pclose(q));

  test_case("standard input closed: the pipe's end is descriptor 0");
  {
    int saved = _dup(0);
    _close(0);
    p = popen("read x; echo got $x", "w");
    CHECK(p != NULL);
    fputs("it\n", p);
    CHECK_INT(0, pclose(p));
    _dup2(saved, 0);
    _close(saved);
  }

  test_case("a stream closed by fclose leaves no mark on its descriptor");
  {
    /* The writer's end of the first pipe is closed without pclose; the
       next pipe hands that number out as the command's end. */
    p = popen("cat > /dev/null", "w");
    CHECK(p != NULL);
    fd = fileno(p);
    CHECK_INT(0, fclose(p));
    q = popen("echo reached", "r");
    CHECK(q != NULL);
    if (q) {
      CHECK(fileno(q) != fd);
      CHECK_STR("reached\n", fgets(line, sizeof line, q));
      CHECK_INT(0, pclose(q));
    }
  }

  test_case("pclose of a stream popen did not make leaves children alone");
  {
    pid_t child = _fork();
    int status;
    if (child == 0) _exit(7);
    p = fopen("plain.txt", "w");
    errno = 0;
    CHECK_INT(-1, pclose(p));
    CHECK_INT(ECHILD, errno);
    CHECK_INT(child, _waitpid(child, &status, 0));
    CHECK_INT(7 << 8, status);
    CHECK_INT(0, fclose(p)); /* the stream was not closed either */
  }
  return test_end();
}
