/* ftw (the header's function over _xftw): directories before their
   contents, links followed, a dangling link as FTW_NS, the directory's own
   stream closed around each entry at the depth limit, the walk function's
   result, failures, and permissions for an unprivileged child. */
// build-flags: -fno-builtin
#include "harness.h"
#include "ftw/fixture.h"
#include <errno.h>
#include <ftw.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// stop_at takes effect only while stop_path is set.
static int stop_at, max_open;
static const char *stop_path;

static int fn(const char *path, const struct stat *st, int type) {
  int open_now = open_descriptors();
  // The negative level makes record_call leave out level and base, giving lines such as "x/a 0".
  record_call(path, type, -1, 0);
  if (open_now > max_open) max_open = open_now;
  // This holds for x/lfile too, because the link is followed and st describes its target.
  if (type == FTW_F) CHECK((st->st_mode & S_IFMT) == S_IFREG);
  if (stop_path && strcmp(path, stop_path) == 0) return stop_at;
  return 0;
}

// ldir leads to d1/d2, which is not one of its ancestors, so it is entered and c appears under
// both paths. The dangling link gets type 3, FTW_NS.
static const char *const tree[] = {"x 1", "x/a 0", "x/d1 1", "x/d1/b 0", "x/d1/d2 1",
                                   "x/d1/d2/c 0", "x/dangling 3", "x/lfile 0",
                                   "x/ldir 1", "x/ldir/c 0", 0};
static const char *const slash[] = {"x/ 1", "x/a 0", "x/d1 1", "x/d1/b 0", "x/d1/d2 1",
                                    "x/d1/d2/c 0", "x/dangling 3", "x/lfile 0",
                                    "x/ldir 1", "x/ldir/c 0", 0};

static void test_walks(void) {
  static const struct {
    const char *name, *path;
    int depth;
    const char *const *expected;
  } cases[] = {
      {"a tree", "x", 10, tree},
      {"one stream", "x", 1, tree},
      {"no streams to spare", "x", 0, tree},
      {"a trailing slash", "x/", 10, slash},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    int before = open_descriptors();
    test_case(cases[i].name);
    n_calls = 0;
    max_open = 0;
    CHECK_INT(0, ftw(cases[i].path, fn, cases[i].depth));
    CHECK_STR(expected_text(cases[i].expected), call_text());
    // A depth of 0 is held to the same bound as 1: one descriptor above the baseline.
    if (cases[i].depth <= 1) CHECK(max_open <= before + 1);
    CHECK_INT(before, open_descriptors());
  }

  test_case("a file");
  n_calls = 0;
  // Calls the underlying function directly, with the version argument it takes first. A file as
  // the start gives a single call.
  CHECK_INT(0, _xftw(_XFTWVER, "x/a", fn, 10));
  CHECK_STR("x/a 0", call_text());

  test_case("a wide directory resumed at every entry");
  {
    static char reference[max_calls * line_size];
    n_calls = 0;
    CHECK_INT(0, ftw("w", fn, 100));
    // w itself, 20 directories and 20 files.
    CHECK_INT(41, n_calls);
    strcpy(reference, call_text());
    n_calls = 0;
    // With one stream, w's own must be closed for each subdirectory and resumed at the right
    // entry. A slip would repeat or lose lines against the reference.
    CHECK_INT(0, ftw("w", fn, 1));
    CHECK_STR(reference, call_text());
  }

  test_case("the walk function's result");
  {
    int before = open_descriptors();
    stop_path = "x/d1";
    stop_at = 9;
    n_calls = 0;
    CHECK_INT(9, ftw("x", fn, 10));
    CHECK(n_calls > 0 && strcmp(calls[n_calls - 1], "x/d1 1") == 0);
    stop_path = "x/d1/d2/c";
    // A negative result other than -1 shows that the walk passes fn's value through unchanged.
    // Depth 1 makes it stop while streams of the directories above are closed.
    stop_at = -3;
    n_calls = 0;
    CHECK_INT(-3, ftw("x", fn, 1));
    CHECK(n_calls > 0 && strcmp(calls[n_calls - 1], "x/d1/d2/c 0") == 0);
    // fn consults stop_path in every walk, so leaving it set would cut later ones short.
    stop_path = NULL;
    CHECK_INT(before, open_descriptors());
  }

  test_case("a missing start");
  n_calls = 0;
  errno = 0;
  CHECK_INT(-1, ftw("no-such-tree", fn, 10));
  CHECK_INT(ENOENT, errno);
  CHECK_INT(0, n_calls);
}

// closed is reported as type 2 without its y; z in noexec can be listed but not examined, hence
// type 3.
static const char *const unreadable[] = {"p 1", "p/closed 2", "p/noexec 1", "p/noexec/z 3",
                                         "p/open 1", "p/open/x 0", 0};
static void test_permissions(void) {
  int status = -1;
  pid_t pid;
  test_case("permissions");
  CHECK_INT(0, sh("rm -rf p; mkdir -p p/open p/closed p/noexec\n"
                  "echo x > p/open/x; echo y > p/closed/y; echo z > p/noexec/z\n"
                  "chmod 0 p/closed; chmod 444 p/noexec"));
  // The child drops its privileges for good, so the parent can still restore the modes afterwards.
  pid = _fork();
  if (pid == 0) {
    test_failures = 0;
    // Group before user, since an unprivileged user could not change the group. Exit code 3
    // reaches the parent as a nonzero status and fails the test.
    if (_setgid(65534) < 0 || _setuid(65534) < 0) _exit(3);
    n_calls = 0;
    CHECK_INT(0, ftw("p", fn, 10));
    CHECK_STR(expected_text(unreadable), call_text());
    _exit(test_end());
  }
  CHECK(pid > 0 && _waitpid(pid, &status, 0) == pid);
  CHECK_INT(0, status);
  sh("chmod 755 p/closed p/noexec");
}

// Builds x and w before the walks that need them; p is built by test_permissions itself.
int main(void) {
  CHECK_INT(0, sh("rm -rf x w; mkdir -p x/d1/d2; echo a > x/a; echo b > x/d1/b\n"
                  "echo c > x/d1/d2/c; ln -s missing x/dangling; ln -s a x/lfile\n"
                  "ln -s d1/d2 x/ldir\n"
                  "mkdir w; for i in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19; do\n"
                  "  mkdir w/directory_with_a_long_name_$i; echo y > w/file_with_a_long_name_$i; done"));
  test_walks();
  test_permissions();
  return test_end();
}
