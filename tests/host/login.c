/* _getlogin: the user of the login session when the kernel records one,
   else the user that the login records (/var/run/utmp, under the system
   root) show on the terminal of descriptor 0. The test builds a root with
   a record for a pseudo-terminal it opens on descriptor 0, and runs itself
   again under that root. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/ptms.h>
#include <sys/stat.h>
#include <unistd.h>

/* Linux's login record, 384 bytes. */
struct record {
  short type, pad;
  int pid;
  char line[32], id[4], user[32], host[256];
  char rest[52];
};

static int session_uid(void) {
  char text[16] = "";
  int fd = _open("/proc/self/loginuid", O_RDONLY), n;
  if (fd < 0) return -1;
  n = _read(fd, text, sizeof text - 1);
  _close(fd);
  if (n <= 0 || strncmp(text, "4294967295", 10) == 0) return -1;
  return atoi(text);
}

static void put_record(int fd, short type, const char *line, const char *user) {
  struct record r;
  memset(&r, 0, sizeof r);
  r.type = type;
  strcpy(r.line, line);
  strcpy(r.user, user);
  _write(fd, &r, sizeof r);
}

int main(int argc, char **argv) {
  char cwd[1024], root[1100], lib[1024], libc[1100];
  int uid = session_uid();
  CHECK_INT(384, sizeof(struct record));
  if (!getenv("AMBER_ROOT")) {
    int master = _open("/dev/ptmx", O_RDWR | O_NOCTTY), fd, n, i = 0;
    char line[32] = "pts/", digits[12];
    char *env[] = {root, 0};
    char *args[] = {"ld.so", "--library-path", lib, "--preload", libc,
                    argv[0], 0};
    CHECK(master >= 0);
    n = _ioctl(master, ISPTM, 0);
    _ioctl(master, UNLKPT, 0);
    do digits[i++] = (char)('0' + n % 10); while ((n /= 10) > 0);
    n = 4;
    while (i > 0) line[n++] = digits[--i];
    line[n] = 0;
    {
      char dev[64] = "/dev/";
      strcat(dev, line);
      fd = _open(dev, O_RDWR | O_NOCTTY);
      CHECK(fd >= 0);
      _dup2(fd, 0);
    }
    _mkdir("var", 0755);
    _mkdir("var/run", 0755);
    fd = _open("var/run/utmp", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    put_record(fd, 8, line, "gone");        /* a dead process: skipped */
    put_record(fd, 7, "pts/999", "other");  /* another terminal */
    put_record(fd, 7, line, "ttyuser");
    _close(fd);
    _getcwd(cwd, sizeof cwd);
    strcpy(root, "AMBER_ROOT=");
    strcat(root, cwd);
    strcpy(lib, getenv("AMBER_BUILD"));
    strcat(lib, "/lib");
    strcpy(libc, lib);
    strcat(libc, "/libc.so.1.1");
    _execve("/lib/ld-linux.so.2", args, env);
    CHECK(!"execve failed");
    return test_end();
  }

  if (uid >= 0) {
    struct passwd *pw = _getpwuid(uid);
    test_case("the session's user");
    CHECK(pw != NULL);
    if (pw) {
      char name[64];
      strcpy(name, pw->pw_name);
      CHECK_STR(name, _getlogin());
    }
  } else {
    test_case("the user on the terminal of descriptor 0");
    CHECK_STR("ttyuser", _getlogin());
    test_case("no terminal on descriptor 0");
    _close(0);
    errno = 0;
    CHECK(_getlogin() == NULL);
    CHECK_INT(ENXIO, errno);
  }
  return test_end();
}
