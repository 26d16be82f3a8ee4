/* _abi_ttyslot finds the terminal of descriptor 0, 1 or 2 among the active
   entries of the login records; the records are written for the test's own
   pseudo-terminal under a system root in the work directory. */
#include "harness.h"
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "../stdio/pty.h"

struct record {
  char user[8];
  char id[4];
  char line[12];
  short pid;
  short type;
  short exit[2];
  int time;
};
typedef char record_is_36_bytes[sizeof(struct record) == 36 ? 1 : -1];

static void add(int fd, short type, const char *line) {
  struct record r;
  memset(&r, 0, sizeof r);
  strncpy(r.line, line, sizeof r.line);
  r.type = type;
  _write(fd, &r, sizeof r);
}

/* Runs _abi_ttyslot in a child whose descriptors 0-2 are the given ones
   (-1: a pipe); the slot comes back in the exit status (255 for -1). */
static int slot_in_child(int fd0, int fd1, int fd2) {
  int status, p[2], d, fds[3];
  pid_t pid;
  fds[0] = fd0;
  fds[1] = fd1;
  fds[2] = fd2;
  _pipe(p);
  pid = _fork();
  if (pid == 0) {
    for (d = 0; d < 3; d++) _dup2(fds[d] < 0 ? p[d == 0 ? 0 : 1] : fds[d], d);
    _exit(_abi_ttyslot() & 255);
  }
  _close(p[0]);
  _close(p[1]);
  _waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

static char root_env[1100];

int main(void) {
  int master, slave, fd;
  const char *tty;
  char cwd[1024];

  /* The root is fixed by the first absolute path the host resolves. */
  CHECK(_getcwd(cwd, sizeof cwd) != NULL);
  strcpy(root_env, "AMBER_ROOT=");
  strcat(root_env, cwd);
  strcat(root_env, "/root");
  putenv(root_env);
  _mkdir("root", 0755);
  _mkdir("root/var", 0755);
  _mkdir("root/var/adm", 0755);

  slave = open_pty(&master);
  CHECK(slave >= 0);
  if (slave < 0) return test_end();
  tty = _ttyname(slave);
  CHECK(tty != NULL && strncmp(tty, "/dev/", 5) == 0);
  if (!tty) return test_end();

  test_case("no login records");
  _unlink("root/var/adm/utmp");
  CHECK_INT(255, slot_in_child(slave, -1, -1));

  fd = _open("root/var/adm/utmp", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  CHECK(fd >= 0);
  add(fd, 7, "console");
  add(fd, 8, tty + 5); /* a dead process on the same line is passed over */
  add(fd, 2, tty + 5); /* so is a boot record */
  add(fd, 7, "pts/999999");
  add(fd, 6, tty + 5);
  add(fd, 7, tty + 5);
  _close(fd);

  test_case("the first active entry of the line, named without /dev/");
  CHECK_INT(4, slot_in_child(slave, -1, -1));
  test_case("descriptor 2 when 0 and 1 are not terminals");
  CHECK_INT(4, slot_in_child(-1, -1, slave));
  test_case("no terminal on 0, 1 or 2");
  CHECK_INT(255, slot_in_child(-1, -1, -1));

  test_case("a line without an active entry");
  fd = _open("root/var/adm/utmp", O_WRONLY | O_TRUNC);
  add(fd, 8, tty + 5);
  add(fd, 7, "pts/x");
  _write(fd, "partial", 7); /* a short last record ends the search */
  _close(fd);
  CHECK_INT(255, slot_in_child(slave, -1, -1));
  return test_end();
}
