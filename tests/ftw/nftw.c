/* nftw over fixture trees: what each flag reports, depth limits that
   close and resume ancestor streams, links, loops, other file systems,
   pruning, a stop by the walk function, paths too long, running out of
   descriptors, and unreadable directories for an unprivileged child. */
// build-flags: -fno-builtin
#include "harness.h"
#include "ftw/fixture.h"
#include <errno.h>
#include <ftw.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// In t, the link back points from t/d1/d2 to its ancestor t and so forms a loop. t3 links to
// another file system. t4 is wide and holds 63 objects: its root, 20 directories with an f in
// each, 20 files, deeper and g. The nested names in deep pass the 1024-character path limit at the
// sixth level.
static const char tree_script[] =
    "rm -rf t t3 t4 deep; mkdir -p t/d1/d2\n"
    "echo a > t/a; echo b > t/d1/b; echo c > t/d1/d2/c\n"
    "ln -s ../.. t/d1/d2/back; ln -s missing t/dangling; ln -s a t/lfile\n"
    "mkdir t3; echo f > t3/f; ln -s /proc t3/elsewhere\n"
    "mkdir t4; for i in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19; do\n"
    "  mkdir t4/directory_with_a_long_name_$i; echo x > t4/directory_with_a_long_name_$i/f\n"
    "  echo y > t4/file_with_a_long_name_$i; done\n"
    "mkdir t4/directory_with_a_long_name_3/deeper; echo z > t4/directory_with_a_long_name_3/deeper/g\n"
    "n=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
    "n=$n$n; mkdir -p deep/$n/$n/$n/$n/$n/$n\n";

static int stop_at_b, prune_d1, check_cwd, max_open;
static char start_cwd[1100];

// Logs the call, tracks the peak of open descriptors, and steers the walk through the static
// switches. Later walks share those switches, so a test that sets one clears it again.
static int fn(const char *path, const struct stat *st, int type, struct FTW *f) {
  int open_now;
  (void)st;
  record_call(path, type, f->level, f->base);
  // Counted during the call, so the streams the walk holds open at this moment are included.
  open_now = open_descriptors();
  if (open_now > max_open) max_open = open_now;
  if (check_cwd) {
    /* The walk is in the object's directory (the start for the starting
       path), or in the directory itself for its FTW_DP call. */
    char want[1100];
    struct stat here, there;
    // The part of path that names the expected directory. For t/d1/b with base 5 it is "t/d1/";
    // for the FTW_DP call on t/d1 it is the whole path. Other calls at level 0 keep nothing, even
    // when the starting path t/d1/b has base 5.
    size_t keep = type == FTW_DP ? strlen(path) : f->level == 0 ? 0 : (size_t)f->base;
    strcpy(want, start_cwd);
    if (keep) {
      strcat(want, "/");
      strncat(want, path, keep);
    }
    // want is absolute, so it resolves wherever the walk has moved to. Comparing device and inode
    // also works for back, which reaches t under another path.
    CHECK(stat(".", &here) == 0 && stat(want, &there) == 0);
    CHECK(here.st_dev == there.st_dev && here.st_ino == there.st_ino);
  }
  // fn still returns 0 here, so the walk goes on with the siblings of t/d1.
  if (prune_d1 && strcmp(path, "t/d1") == 0) f->quit = FTW_PRUNE;
  if (stop_at_b && strcmp(path, "t/d1/b") == 0) return 5;
  return 0;
}

// Path, type, level, base: t/d1/b is a file (0) at level 2 whose name starts at offset 5. back
// counts as a directory (1), but nothing below it is listed because it leads to t again.
static const char *const plain[] = {
    "t 1 0 0", "t/a 0 1 2", "t/d1 1 1 2", "t/d1/b 0 2 5", "t/d1/d2 1 2 5",
    "t/d1/d2/c 0 3 8", "t/d1/d2/back 1 3 8", "t/dangling 7 1 2", "t/lfile 0 1 2", 0};
// The three links are reported as themselves, type 4, wherever they lead.
static const char *const physical[] = {
    "t 1 0 0", "t/a 0 1 2", "t/d1 1 1 2", "t/d1/b 0 2 5", "t/d1/d2 1 2 5",
    "t/d1/d2/c 0 3 8", "t/d1/d2/back 4 3 8", "t/dangling 4 1 2", "t/lfile 4 1 2", 0};
// Directories change from type 1 to 6, back included, although nothing below back is walked.
static const char *const depth_first[] = {
    "t 6 0 0", "t/a 0 1 2", "t/d1 6 1 2", "t/d1/b 0 2 5", "t/d1/d2 6 2 5",
    "t/d1/d2/c 0 3 8", "t/d1/d2/back 6 3 8", "t/dangling 7 1 2", "t/lfile 0 1 2", 0};
static const char *const pruned[] = {
    "t 1 0 0", "t/a 0 1 2", "t/d1 1 1 2", "t/dangling 7 1 2", "t/lfile 0 1 2", 0};
// The start's base is 2, past the slash, and its children are named t/a, not t//a.
static const char *const slash[] = {
    "t/ 1 0 2", "t/a 0 1 2", "t/d1 1 1 2", "t/d1/b 0 2 5", "t/d1/d2 1 2 5",
    "t/d1/d2/c 0 3 8", "t/d1/d2/back 1 3 8", "t/dangling 7 1 2", "t/lfile 0 1 2", 0};
static const char *const file[] = {"t/d1/b 0 0 5", 0};
// Followed, elsewhere leads to /proc on another file system and is left out. With FTW_PHYS the
// link itself lies in t3, so the next list has it.
static const char *const mount[] = {"t3 1 0 0", "t3/f 0 1 3", 0};
static const char *const mount_physical[] = {"t3 1 0 0", "t3/f 0 1 3", "t3/elsewhere 4 1 3", 0};

static void test_flags(void) {
  static const struct {
    const char *name, *path;
    int flags, depth;
    const char *const *expected;
  } cases[] = {
      {"following links", "t", 0, 10, plain},
      {"physical", "t", FTW_PHYS, 10, physical},
      {"depth first", "t", FTW_DEPTH, 10, depth_first},
      {"changing directory", "t", FTW_CHDIR, 10, plain},
      {"changing directory, depth first", "t", FTW_CHDIR | FTW_DEPTH, 10, depth_first},
      {"changing directory, physical", "t", FTW_CHDIR | FTW_PHYS, 10, physical},
      {"one stream", "t", 0, 1, plain},
      {"one stream, changing directory", "t", FTW_CHDIR | FTW_DEPTH, 1, depth_first},
      {"two streams", "t", FTW_PHYS, 2, physical},
      {"a trailing slash", "t/", 0, 10, slash},
      {"a file", "t/d1/b", 0, 10, file},
      {"a file, changing directory", "t/d1/b", FTW_CHDIR, 10, file},
      {"one file system", "t3", FTW_MOUNT, 10, mount},
      {"one file system, physical", "t3", FTW_MOUNT | FTW_PHYS, 10, mount_physical},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    // Descriptors inherited by the test are part of this baseline, so the checks below measure
    // just what the walk adds.
    int before = open_descriptors();
    test_case(cases[i].name);
    n_calls = 0;
    max_open = 0;
    // Without FTW_CHDIR the process stays in the starting directory, and fn's check would fail for
    // entries below the top.
    check_cwd = (cases[i].flags & FTW_CHDIR) != 0;
    CHECK_INT(0, nftw(cases[i].path, fn, cases[i].depth, cases[i].flags));
    CHECK_STR(expected_text(cases[i].expected), call_text());
    CHECK(max_open <= before + cases[i].depth);
    CHECK_INT(before, open_descriptors());
    {
      // A walk that changed directory must have brought the process back before returning.
      char here[1100];
      CHECK(_getcwd(here, sizeof here) != NULL && strcmp(here, start_cwd) == 0);
    }
  }
  check_cwd = 0;

  test_case("the walk is reported in order");
  {
    // call_text sorts the lines, so order has to be read from the raw calls. The -1 makes a line
    // missing from the first walk fail its check.
    int i_t = -1, i_d1 = -1, i_b = -1, i_d2 = -1, k;
    n_calls = 0;
    CHECK_INT(0, nftw("t", fn, 10, FTW_PHYS));
    // n_calls keeps counting when the array is full, so it cannot bound the index alone.
    for (k = 0; k < n_calls && k < max_calls; k++) {
      if (strcmp(calls[k], "t 1 0 0") == 0) i_t = k;
      if (strcmp(calls[k], "t/d1 1 1 2") == 0) i_d1 = k;
      if (strcmp(calls[k], "t/d1/b 0 2 5") == 0) i_b = k;
      if (strcmp(calls[k], "t/d1/d2 1 2 5") == 0) i_d2 = k;
    }
    CHECK(i_t == 0 && i_d1 > i_t && i_b > i_d1 && i_d2 > i_d1);
    n_calls = 0;
    CHECK_INT(0, nftw("t", fn, 10, FTW_PHYS | FTW_DEPTH));
    for (k = 0; k < n_calls && k < max_calls; k++) {
      if (strcmp(calls[k], "t 6 0 0") == 0) i_t = k;
      if (strcmp(calls[k], "t/d1 6 1 2") == 0) i_d1 = k;
      if (strcmp(calls[k], "t/d1/b 0 2 5") == 0) i_b = k;
      if (strcmp(calls[k], "t/d1/d2 6 2 5") == 0) i_d2 = k;
    }
    // Contents come before their directory and t comes last. b and d2 are not compared with each
    // other, as their order on disk may vary.
    CHECK(i_t == n_calls - 1 && i_d1 < i_t && i_b < i_d1 && i_d2 < i_d1);
  }

  test_case("pruning a directory");
  prune_d1 = 1;
  n_calls = 0;
  CHECK_INT(0, nftw("t", fn, 10, 0));
  CHECK_STR(expected_text(pruned), call_text());
  prune_d1 = 0;
}

/* A wide tree walked with few streams gives the same calls as with many:
   every closed stream resumed at the right entry. */
static void test_resuming(void) {
  // A copy is needed because call_text returns a static buffer that its next call overwrites.
  static char reference[max_calls * line_size];
  static const int depths[] = {1, 2, 3};
  static const int flag_sets[] = {0, FTW_CHDIR, FTW_DEPTH | FTW_CHDIR, FTW_PHYS | FTW_DEPTH};
  unsigned d, f;
  for (f = 0; f < sizeof flag_sets / sizeof flag_sets[0]; f++) {
    test_case("resuming: the reference walk");
    n_calls = 0;
    // The tree nests three directories deep, so with 100 streams allowed none has to be closed
    // early.
    CHECK_INT(0, nftw("t4", fn, 100, flag_sets[f]));
    CHECK_INT(63, n_calls);
    strcpy(reference, call_text());
    for (d = 0; d < sizeof depths / sizeof depths[0]; d++) {
      char name[32] = "resuming with depth N";
      int before = open_descriptors();
      // Index 20 is the N; a single character is enough for depths below 10.
      name[20] = (char)('0' + depths[d]);
      test_case(name);
      n_calls = 0;
      max_open = 0;
      CHECK_INT(0, nftw("t4", fn, depths[d], flag_sets[f]));
      CHECK_STR(reference, call_text());
      CHECK(max_open <= before + depths[d]);
      CHECK_INT(before, open_descriptors());
    }
  }
}

static void test_stops(void) {
  int before = open_descriptors(), k;
  test_case("the walk function's result stops the walk");
  stop_at_b = 1;
  n_calls = 0;
  CHECK_INT(5, nftw("t", fn, 10, FTW_CHDIR));
  stop_at_b = 0;
  CHECK(n_calls > 0 && strcmp(calls[n_calls - 1], "t/d1/b 0 2 5") == 0);
  // Passes only if b is the first object reported inside t/d1, ahead of d2 and its contents.
  for (k = 0; k < n_calls - 1; k++) CHECK(strncmp(calls[k], "t/d1/", 5) != 0);
  CHECK_INT(before, open_descriptors());

  test_case("a starting path of 1025 characters");
  {
    static char longpath[1100];
    // The buffer is static and zeroed, so the byte after the 1025 characters ends the string.
    memset(longpath, 'x', 1025);
    n_calls = 0;
    errno = 0;
    CHECK_INT(-1, nftw(longpath, fn, 10, 0));
    CHECK_INT(0, n_calls);
    CHECK_INT(ENAMETOOLONG, errno);
    /* 1024 characters are taken: this one does not exist */
    for (k = 0; k < 1024; k++) longpath[k] = k % 3 == 2 ? '/' : 'x';
    // Slashes split the path into two-character names, so no single name is too long and the
    // lookup fails with ENOENT instead of ENAMETOOLONG.
    longpath[1024] = '\0';
    errno = 0;
    CHECK_INT(-1, nftw(longpath, fn, 10, 0));
    CHECK_INT(ENOENT, errno);
    CHECK_INT(0, n_calls);
  }

  test_case("a path that grows too long");
  n_calls = 0;
  errno = 0;
  CHECK_INT(-1, nftw("deep", fn, 10, FTW_CHDIR));
  CHECK_INT(ENAMETOOLONG, errno);
  CHECK_INT(6, n_calls); /* deep and five levels below, not the sixth */
  CHECK_INT(before, open_descriptors());
  {
    // A walk that fails deep in the tree must also return to the starting directory.
    char here[1100];
    CHECK(_getcwd(here, sizeof here) != NULL && strcmp(here, start_cwd) == 0);
  }

  test_case("a missing start");
  n_calls = 0;
  errno = 0;
  CHECK_INT(-1, nftw("no-such-tree", fn, 10, 0));
  CHECK_INT(ENOENT, errno);
  CHECK_INT(0, n_calls);
  errno = 0;
  CHECK_INT(-1, nftw("no-such-tree", fn, 10, FTW_MOUNT));
  CHECK_INT(ENOENT, errno);
  CHECK_INT(0, n_calls);
}

/* With every descriptor but one in use, each directory's open fails with
   EMFILE until an ancestor's stream is closed. */
static void test_out_of_descriptors(void) {
  static int held[100000];
  int n = 0, fd;
  test_case("out of descriptors");
  while (n < 100000 && (fd = _dup(0)) >= 0) held[n++] = fd;
  if (n == 100000) {
    while (n) _close(held[--n]);
    return; /* the descriptor limit is too high to reach */
  }
  CHECK_INT(EMFILE, errno);
  // Leaves one free descriptor, although the walks below are allowed ten streams. fn still works,
  // since open_descriptors only queries descriptors and opens none.
  _close(held[--n]);
  n_calls = 0;
  CHECK_INT(0, nftw("t", fn, 10, FTW_PHYS));
  CHECK_STR(expected_text(physical), call_text());
  n_calls = 0;
  CHECK_INT(0, nftw("t4", fn, 10, FTW_CHDIR));
  CHECK_INT(63, n_calls);
  while (n) _close(held[--n]);
}

/* As an unprivileged user: a directory without read permission is
   FTW_DNR and the walk goes on; the entries of one without search
   permission cannot be examined (FTW_NS), whether the walk changes
   directory or not. */
static const char *const unreadable[] = {
    "t5 1 0 0", "t5/open 1 1 3", "t5/open/x 0 2 8", "t5/closed 2 1 3",
    "t5/noexec 1 1 3", "t5/noexec/z 3 2 10", 0};
// Mode 444 lets names in noexec be listed but not examined; mode 0 stops closed from being read at
// all. The fixture has no links, so one expected list serves the four flag sets.
static void test_permissions(void) {
  static const int flag_sets[] = {0, FTW_CHDIR, FTW_PHYS, FTW_PHYS | FTW_CHDIR};
  unsigned i;
  int status = -1;
  pid_t pid;
  test_case("permissions");
  CHECK_INT(0, sh("rm -rf t5; mkdir -p t5/open t5/closed t5/noexec\n"
                  "echo x > t5/open/x; echo y > t5/closed/y; echo z > t5/noexec/z\n"
                  "chmod 0 t5/closed; chmod 444 t5/noexec"));
  // Giving up privileges cannot be undone, so it happens in a child and the parent keeps its own.
  pid = _fork();
  if (pid == 0) {
    // Failures counted before the fork belong to the parent and must not decide the child's exit
    // status.
    test_failures = 0;
    // The group goes first: once the user is unprivileged, the process may no longer change it.
    if (_setgid(65534) < 0 || _setuid(65534) < 0) _exit(3);
    for (i = 0; i < sizeof flag_sets / sizeof flag_sets[0]; i++) {
      n_calls = 0;
      CHECK_INT(0, nftw("t5", fn, 10, flag_sets[i]));
      CHECK_STR(expected_text(unreadable), call_text());
    }
    _exit(test_end());
  }
  CHECK(pid > 0 && _waitpid(pid, &status, 0) == pid);
  // The raw status is 0 only for a normal exit with code 0, so a signal or the exit code 3 above
  // fails too.
  CHECK_INT(0, status);
  // Restores access so that the tree can be listed and removed again.
  sh("chmod 755 t5/closed t5/noexec");
}

int main(void) {
  CHECK_INT(0, sh(tree_script));
  // Must precede the walks: fn builds its expected directories on this path, and the tests compare
  // against it afterwards.
  CHECK(_getcwd(start_cwd, sizeof start_cwd) != NULL);
  test_flags();
  test_resuming();
  test_stops();
  test_out_of_descriptors();
  test_permissions();
  return test_end();
}
