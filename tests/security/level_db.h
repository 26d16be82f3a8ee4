/* Level databases for the tests. level_db_install() points the system root
   at ./root below the test's working directory (call it before anything
   opens an absolute path: the root is read on first use); level_db_build()
   writes a description and turns it into the four level files with
   amber-mklevels, as a user would. Files are then reached from the test as
   LEVEL_DIR "/ltf.class" and so on. */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fixture_files.h"

#define LEVEL_DIR "root/etc/security/mac"

static char level_db_mac[1100];

static void level_db_install(void) {
  static char var[1100];
  char cwd[1024];
  if (!_getcwd(cwd, sizeof cwd - 64)) _exit(2);
  strcpy(var, "AMBER_ROOT=");
  strcat(var, cwd);
  strcat(var, "/root");
  if (_putenv(var) != 0) _exit(2);
  strcpy(level_db_mac, cwd);
  strcat(level_db_mac, "/" LEVEL_DIR);
}

/* Runs amber-mklevels on the description; its exit status (0 = built). */
static __attribute__((unused)) int level_db_run(const char *description) {
  char tool[1024];
  char *args[4];
  int status = -1;
  pid_t pid;
  strcpy(tool, getenv("AMBER_BUILD"));
  strcat(tool, "/bin/amber-mklevels");
  fixture_write("levels.txt", description, test_len(description));
  args[0] = tool;
  args[1] = "levels.txt";
  args[2] = level_db_mac;
  args[3] = 0;
  pid = _fork();
  if (pid == 0) {
    _execv(tool, args);
    _exit(127);
  }
  if (pid < 0 || _waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

static void level_db_build(const char *description) {
  if (level_db_run(description) != 0) {
    test_out("amber-mklevels failed on the description\n");
    _exit(2);
  }
}

/* Cuts a level file down to its first n bytes. */
static __attribute__((unused)) void level_db_truncate(const char *path, unsigned n) {
  static char bytes[65536];
  int fd = _open(path, O_RDONLY), got;
  if (fd < 0) _exit(2);
  got = _read(fd, bytes, sizeof bytes);
  _close(fd);
  if (got < (int)n) _exit(2);
  fixture_write(path, bytes, n);
}
