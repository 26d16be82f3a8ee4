/* The replay test of one fuzz target (FUZZ_TARGET, whose fuzz_one the test
   includes): every seed in fuzz/seeds/TARGET and every finding that
   fuzz/run.sh saved in tests/fuzz/findings/TARGET runs in a child of its
   own, placed against a guard page and with guarded allocations, as the
   fuzzer runs it. The child must
   end normally with status 0 within ten seconds: a crash, a read past the
   input, an abort or a hang fails the test, naming the input. */
#include "harness.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../fuzz/guarded.h"

static unsigned char replay_input[1 << 20];

static void replay_one(const char *path) {
  int fd = open(path, O_RDONLY), status = -1;
  unsigned size = 0;
  pid_t pid;
  if (!CHECK(fd >= 0)) return;
  for (;;) {
    int n = read(fd, replay_input + size, sizeof replay_input - size);
    if (n <= 0) break;
    size += n;
  }
  close(fd);
  pid = fork();
  if (pid == 0) {
    unsigned char *data = fuzz_guarded(replay_input, size);
    fuzz_guard_allocations();
    alarm(10);
    _exit(data ? fuzz_one(data, size) : 4);
  }
  CHECK(pid > 0 && waitpid(pid, &status, 0) == pid);
  CHECK(WIFEXITED(status));
  if (WIFEXITED(status)) CHECK_INT(0, WEXITSTATUS(status));
}

/* Replays every file of the folder; the number replayed. */
static unsigned replay_folder(const char *folder) {
  static char path[2048];
  DIR *dir;
  struct dirent *e;
  unsigned replayed = 0;
  strcpy(path, getenv("AMBER_SOURCE"));
  strcat(path, folder);
  strcat(path, FUZZ_TARGET);
  dir = opendir(path);
  if (!dir) return 0;
  while ((e = readdir(dir)) != 0) {
    unsigned len = strlen(path);
    if (e->d_name[0] == '.') continue;
    strcat(path, "/");
    strcat(path, e->d_name);
    test_case(path + len + 1);
    replay_one(path);
    path[len] = 0;
    replayed++;
  }
  closedir(dir);
  test_case(0);
  return replayed;
}

int main(void) {
  /* The targets that read files keep them below ./fuzzroot; the root must
     be set before the first absolute path is opened. */
  putenv("AMBER_ROOT=fuzzroot");
  /* A target without seeds would replay nothing and prove nothing. */
  CHECK(replay_folder("/fuzz/seeds/") > 0);
  replay_folder("/tests/fuzz/findings/");
  return test_end();
}
