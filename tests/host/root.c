/* The system root: absolute paths resolve under $AMBER_ROOT first, then
   through the built-in mappings, then as given; relative paths are left
   alone. The test runs itself again with AMBER_ROOT set to a fixture tree. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* Returns the number of bytes read, or -1 if the open or the read fails, and then buf keeps its
   old contents. At most size - 1 bytes are read, which leaves room for the terminating null. */
static int read_file(const char *path, char *buf, int size) {
  int fd = _open(path, O_RDONLY), n;
  if (fd < 0) return -1;
  n = _read(fd, buf, size - 1);
  _close(fd);
  if (n >= 0) buf[n] = 0;
  return n;
}

/* _getpwuid reads the user database under the root. */
static void users(void) {
  static const struct {
    uid_t uid;
    const char *name, *passwd, *age, *gecos, *dir, *shell;
    gid_t gid;
  } cases[] = {
      {0, "root", "x", "", "Fixture Admin", "/root", "/bin/sh", 0},
      {4321, "aged", "secret", "2Qx", "Aged User", "/home/aged", "/bin/ksh", 77},
      {60002, "empty", "", "", "", "", "", 60002},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    /* Each result is checked before the next lookup, since getpwuid may reuse the same storage for
       its answer. */
    struct passwd *pw = _getpwuid(cases[i].uid);
    test_case(cases[i].name);
    CHECK(pw != NULL);
    if (!pw) continue;
    CHECK_STR(cases[i].name, pw->pw_name);
    CHECK_STR(cases[i].passwd, pw->pw_passwd);
    /* The age comes back apart from the password: uid 4321 must give "secret" and "2Qx" as two
       strings. Where there is no age, an empty string is expected and not a null pointer. */
    CHECK_STR(cases[i].age, pw->pw_age);
    CHECK_INT(cases[i].uid, pw->pw_uid);
    CHECK_INT(cases[i].gid, pw->pw_gid);
    CHECK_STR(cases[i].gecos, pw->pw_gecos);
    CHECK_STR(cases[i].gecos, pw->pw_comment);
    CHECK_STR(cases[i].dir, pw->pw_dir);
    CHECK_STR(cases[i].shell, pw->pw_shell);
  }
  test_case("a number no entry has; malformed lines are skipped");
  /* Cleared once for all three lookups: finding no entry is not an error and must leave errno at
     0. */
  errno = 0;
  CHECK(_getpwuid(5) == NULL);
  CHECK(_getpwuid(1) == NULL);
  CHECK(_getpwuid(999) == NULL);
  CHECK_INT(0, errno);
}

int main(int argc, char **argv) {
  char buf[256], root[1024];
  struct stat st;
  const char *fixtures = getenv("AMBER_FIXTURES");
  CHECK(fixtures != NULL);
  if (!fixtures) return test_end();

  /* Only the first run comes in here. The new environment sets AMBER_ROOT, so the second run skips
     this block and does the tests. */
  if (!getenv("AMBER_ROOT")) {
    /* Through the loader, as amber-run starts programs. */
    char lib[1024], libc[1024], fx[1024];
    /* This is the whole environment of the second run. AMBER_FIXTURES has to be passed on because
       main checks it again; AMBER_BUILD is needed only here. */
    char *env[] = {root, fx, 0};
    char *args[] = {"ld.so", "--library-path", lib, "--preload", libc,
                    argv[0], 0};
    strcpy(root, "AMBER_ROOT=");
    strcat(root, fixtures);
    strcat(root, "/root/");
    strcpy(fx, "AMBER_FIXTURES=");
    strcat(fx, fixtures);
    strcpy(lib, getenv("AMBER_BUILD"));
    strcat(lib, "/lib");
    strcpy(libc, lib);
    strcat(libc, "/libc.so.1.1");
    _execve("/lib/ld-linux.so.2", args, env);
    /* execve returns only on failure. The negated string is 0, so this check fails and shows its
       text. */
    CHECK(!"execve failed");
    return test_end();
  }

  test_case("a file under the root");
  CHECK(read_file("/etc/marker", buf, sizeof buf) > 0);
  CHECK_STR("root of the fixture tree\n", buf);
  CHECK_INT(0, _xstat(2, "/etc/marker", &st));
  CHECK_INT(25, st.st_size);
  CHECK_INT(0, _access("/etc/marker", R_OK));

  test_case("a file only on the machine");
  CHECK_INT(0, _access("/bin/sh", X_OK));
  CHECK_INT(0, _xstat(2, "/", &st));
  CHECK(S_ISDIR(st.st_mode));

  test_case("a zone file under the root");
  CHECK(read_file("/usr/lib/locale/TZ/Fixture", buf, sizeof buf) > 0);
  CHECK_STR("zone under the root\n", buf);

  test_case("a zone file from the machine's zone directory");
  /* A size of 5 reads 4 bytes and the null, just the "TZif" mark that opens a compiled zone file. */
  CHECK_INT(4, read_file("/usr/lib/locale/TZ/UTC", buf, 5));
  CHECK_STR("TZif", buf);

  test_case("the shell");
  CHECK_INT(0, _access("/sbin/sh", X_OK));

  test_case("a prefix that only looks like a mapped one");
  errno = 0;
  /* The path begins with the characters of "/sbin/sh", but a mapping must match whole path
     components, so this one must not reach the shell. */
  CHECK_INT(-1, _access("/sbin/shell-that-is-not-there", F_OK));
  CHECK_INT(ENOENT, errno);

  test_case("a relative path is not redirected");
  errno = 0;
  /* The same name with a leading slash was found under the root above, so a redirected relative
     path would show up as a success here. */
  CHECK_INT(-1, _access("etc/marker", F_OK));
  CHECK_INT(ENOENT, errno);

  users();

  test_case("a missing file reports ENOENT");
  errno = 0;
  CHECK_INT(-1, _open("/etc/no-such-file-anywhere", O_RDONLY));
  CHECK_INT(ENOENT, errno);
  return test_end();
}
