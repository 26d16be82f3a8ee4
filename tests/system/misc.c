/* The pseudo-random generator, argvtostr, mkfifo, mlock and dup2. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <ulimit.h>
#include <unistd.h>

// Checks six library areas against fixed results, naming cases with test_case and reporting
// through the CHECK macros. main runs the groups in one process, so state carries over: generator
// comes first because it reads rand before anything has seeded it, and the umask that fifo clears
// stays cleared for the file duplicating creates. The oversized join runs in a forked child, which
// hands its verdict back as an exit status.
static void generator(void) {
  static const int from_one[] = {16838, 5758, 10113, 17515, 31051};
  int first[5], i;
  test_case("the initial state is 1");
  for (i = 0; i < 5; i++) CHECK_INT(from_one[i], rand());
  test_case("srand(1) restarts the sequence");
  srand(1);
  for (i = 0; i < 5; i++) CHECK_INT(from_one[i], rand());
  test_case("another seed gives another sequence, repeatably");
  srand(12345);
  for (i = 0; i < 5; i++) first[i] = rand();
  CHECK(first[0] != from_one[0]);
  srand(12345);
  for (i = 0; i < 5; i++) CHECK_INT(first[i], rand());
  test_case("results stay within RAND_MAX");
  srand(0xdeadbeef);
  for (i = 0; i < 1000; i++) {
    int r = rand();
    // Reached just for an out-of-range value, where the comparison is bound to fail and so prints
    // the value; a good run adds no thousand checks.
    if (r < 0 || r > RAND_MAX) CHECK_INT(RAND_MAX, r);
  }
}

static void joining(void) {
  static const struct {
    const char *name;
    char *argv[4];
    // Arguments are joined by one blank. One holding a blank, tab, quote or apostrophe is wrapped
    // in double quotes, with a backslash before inner double quotes. An empty argument adds
    // nothing but keeps its separators, hence two blanks between a and b.
    const char *joined;
  } cases[] = {
      {"one plain string", {"ls", 0}, "ls"},
      {"plain and blank", {"ab", "c d", 0}, "ab \"c d\""},
      {"a double quote is escaped", {"x\"", 0}, "\"x\\\"\""},
      {"tab and apostrophe quote", {"a\tb", "it's", "z", 0},
       "\"a\tb\" \"it's\" z"},
      {"two double quotes", {"\"\"", 0}, "\"\\\"\\\"\""},
      {"an empty string", {"a", "", "b", 0}, "a  b"},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char *s;
    test_case(cases[i].name);
    s = argvtostr((char **)cases[i].argv);
    CHECK_STR(cases[i].joined, s);
    free(s);
  }
  test_case("a null or empty vector gives null");
  {
    char *empty[] = {0};
    CHECK(argvtostr(NULL) == NULL);
    CHECK(argvtostr(empty) == NULL);
  }
}

/* Sixteen copies of one quoted string of 2^28 - 2 bytes need 16 more bytes
   than the address space holds: the size must not wrap to a small block
   that the copy then overruns. Run in a child, since an overrun crashes. */
static void joining_too_much(void) {
  size_t n = ((size_t)1 << 28) - 2;
  char *big = malloc(n + 1), *argv[17];
  int i, status = -1;
  pid_t pid;
  test_case("a vector whose joined size passes 4 GiB gives null");
  if (!CHECK(big != NULL)) return;
  memset(big, 'a', n);
  // The leading blank forces quoting, so a copy takes 2^28 bytes. Sixteen copies, 15 separators
  // and the terminator make 2^32 + 16, which wraps to 16 in 32 bits; unquoted, the total would be
  // 2^32 - 16 and would not wrap.
  big[0] = ' ';
  big[n] = '\0';
  // The entries share one block, so the case needs about 256 MiB rather than 4 GiB.
  for (i = 0; i < 16; i++) argv[i] = big;
  argv[16] = NULL;
  pid = _fork();
  if (pid == 0) {
    errno = 0;
    char *s = argvtostr(argv);
    _exit(s == NULL && errno == ENOMEM ? 0 : 1);
  }
  CHECK_INT(pid, _waitpid(pid, &status, 0));
  // The raw status is zero just for a normal exit with code 0; death by a signal shows up here as
  // well.
  CHECK_INT(0, status);
  free(big);
}

static void fifo(void) {
  struct stat st;
  test_case("mkfifo keeps only the permission bits");
  // With no umask in force, the mode read back depends on mkfifo alone.
  _umask(0);
  _unlink("fifo");
  CHECK_INT(0, mkfifo("fifo", 07644 | S_IFREG));
  CHECK_INT(0, _xstat(2, "fifo", &st));
  CHECK(S_ISFIFO(st.st_mode));
  CHECK_INT(0644, st.st_mode & 07777);
  test_case("an existing name fails");
  errno = 0;
  CHECK_INT(-1, mkfifo("fifo", 0600));
  CHECK_INT(EEXIST, errno);
  _unlink("fifo");
}

static void locking_pages(void) {
  static char page[4096] __attribute__((aligned(4096)));
  void *gone = (void *)0x1000; /* below the lowest address Linux maps */
  test_case("mlock of a mapped page");
  CHECK_INT(0, mlock(page, sizeof page));
  CHECK_INT(0, _memcntl(page, sizeof page, MC_UNLOCK, 0, 0, 0));
  test_case("mlock of an unmapped range fails");
  errno = 0;
  CHECK_INT(-1, mlock(gone, 4096));
  CHECK_INT(ENOMEM, errno);
}

static void duplicating(void) {
  long limit = _ulimit(UL_GDESLIM, 0);
  int fd, r;
  char buf[8];
  CHECK(limit > 60);
  test_case("dup2 onto itself returns at once");
  CHECK_INT(1, dup2(1, 1));
  // Descriptor 1 must still be open: closing the target before comparing the two numbers would
  // lose it.
  CHECK(_fcntl(1, F_GETFL) != -1);
  test_case("a target at the limit or negative, or a closed source");
  errno = 0;
  CHECK_INT(-1, dup2(1, (int)limit));
  CHECK_INT(EBADF, errno);
  errno = 0;
  CHECK_INT(-1, dup2(1, -1));
  CHECK_INT(EBADF, errno);
  errno = 0;
  CHECK_INT(-1, dup2(57, 58));
  CHECK_INT(EBADF, errno);
  test_case("the highest target below the limit");
  CHECK_INT(limit - 1, dup2(1, (int)limit - 1));
  _close((int)limit - 1);

  test_case("an open target is replaced; a closed one leaves errno alone");
  fd = _open("dup2.txt", O_RDWR | O_CREAT | O_TRUNC, 0600);
  CHECK(fd >= 0);
  CHECK_INT(40, dup2(1, 40));
  // A marker value shows that success does not touch errno, even if closing the old target is part
  // of the work.
  errno = 1234;
  CHECK_INT(40, dup2(fd, 40));
  CHECK_INT(1234, errno);
  CHECK_INT(3, _write(40, "abc", 3));
  // fd and 40 share one file offset, which the write moved to 3, so it must go back to 0 before
  // reading.
  CHECK_INT(0, _lseek(fd, 0, SEEK_SET));
  r = _read(fd, buf, sizeof buf);
  CHECK_MEM("abc", 3, buf, r);
  // Makes sure 41 is closed before the marker is set, since this close may itself fail and change
  // errno.
  _close(41);
  errno = 1234;
  CHECK_INT(41, dup2(fd, 41));
  CHECK_INT(1234, errno);
  _close(40);
  _close(41);
  _close(fd);
  _unlink("dup2.txt");
}

int main(void) {
  generator();
  joining();
  joining_too_much();
  fifo();
  locking_pages();
  duplicating();
  return test_end();
}
