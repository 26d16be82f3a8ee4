/* perror and __assert: bytes written straight to descriptor 2, the
   "kvsyserr" catalogue, and __assert's line numbers and abort, each in a
   child whose descriptor 2 is a file. */
// build-flags: -fno-builtin
#include "harness.h"
#include <assert.h>
#include <errno.h>
#include <locale.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>

#include "scratch_root.h"

// Each case runs in a forked child, because __assert ends the process and a locale set for perror
// should not reach later cases. The child's descriptor 2 goes to the file "err", which the parent
// reads after waiting. Both the wait status and the bytes written are checked. The catalogue made
// in main is used only by the perror cases that select locale "xx".
extern const int _sys_num_err;

/* Runs fn(arg) in a child with descriptor 2 on "err"; its wait status and
   what it wrote. */
static int in_child(void (*fn)(const void *), const void *arg, char *got, int size) {
  // O_TRUNC gives each child an empty file. A function that returns ends in _exit(0), which keeps
  // the child out of the parent's remaining tests and leaves inherited stdio buffers unwritten.
  // Status 0 therefore means that fn came back.
  int status = 0;
  pid_t pid = _fork();
  if (pid == 0) {
    int fd = _open("err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    _dup2(fd, 2);
    fn(arg);
    _exit(0);
  }
  _waitpid(pid, &status, 0);
  scratch_read("err", got, size);
  return status;
}

// A null locale leaves the inherited one in place. A null expect is filled in by reports() before
// the case runs.
struct perror_case {
  const char *name, *locale, *s;
  int err;
  const char *expect;
};

static void call_perror(const void *arg) {
  const struct perror_case *c = arg;
  if (c->locale) setlocale(LC_MESSAGES, c->locale);
  // errno is set last, directly before perror, since setlocale may change it.
  errno = c->err;
  perror(c->s);
}

static void reports(void) {
  static struct perror_case cases[] = {
      {"a known number", NULL, "open", ENOENT, NULL},
      {"null text", NULL, NULL, ENOENT, NULL},
      {"empty text", NULL, "", ENOENT, NULL},
      {"errno at _sys_num_err", NULL, "x", 0, "x: Unknown error\n"},
      {"negative errno", NULL, "x", -1, "x: Unknown error\n"},
      {"translated", "xx", "open", ENOENT, "open -- Fichier absent\n"},
      {"translated unknown", "xx", NULL, -5, "Erreur inconnue\n"},
  };
  char known[128], got[256];
  unsigned i;
  strcpy(known, "open: ");
  strcat(known, strerror(ENOENT));
  strcat(known, "\n");
  // The expected text comes from strerror, so it follows the library's own wording. For null and
  // empty text alike, known + 6 skips "open: ", as no separator may be printed.
  cases[0].expect = known;
  cases[1].expect = known + 6;
  cases[2].expect = known + 6;
  // The first number past the known messages, which must already count as unknown.
  cases[3].err = _sys_num_err;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].name);
    CHECK_INT(0, in_child(call_perror, &cases[i], got, sizeof got));
    CHECK_STR(cases[i].expect, got);
  }
  test_case(NULL);
}

struct assert_case {
  const char *name;
  int line;
  const char *expect;
};

// Calling __assert directly lets a case choose the line number, which the macro would take from
// the source.
static void call_assert(const void *arg) {
  const struct assert_case *c = arg;
  __assert("x > 0", "prog.c", c->line);
}

static void abort_flushes(const void *arg) {
  (void)arg;
  /* Buffered output of the failing program is written by abort, after
     the report. */
  _dup2(2, 1);
  // No newline and no flush: the text stays in the buffer until abort writes it.
  fputs("pending", stdout);
  assert(1 == 2);
}

static void assertions(void) {
  static const struct assert_case cases[] = {
      {"line 0", 0, "Assertion failed: x > 0, file prog.c, line 0\n"},
      {"line 7", 7, "Assertion failed: x > 0, file prog.c, line 7\n"},
      {"line 12345", 12345, "Assertion failed: x > 0, file prog.c, line 12345\n"},
      {"line 100000 in full", 100000, "Assertion failed: x > 0, file prog.c, line 100000\n"},
      {"the largest line", 2147483647,
       "Assertion failed: x > 0, file prog.c, line 2147483647\n"},
      {"a negative line", -12, "Assertion failed: x > 0, file prog.c, line -12\n"},
  };
  char got[256], expect[256];
  unsigned i;
  int status;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].name);
    status = in_child(call_assert, &cases[i], got, sizeof got);
    // A child that returned normally would have exited with 0, so death by SIGABRT shows that
    // __assert did not come back.
    CHECK(WIFSIGNALED(status));
    CHECK_INT(SIGABRT, WTERMSIG(status));
    CHECK_STR(cases[i].expect, got);
  }
  test_case("the assert macro");
  status = in_child(abort_flushes, NULL, got, sizeof got);
  CHECK(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
  strcpy(expect, "Assertion failed: 1 == 2, file ");
  strcat(expect, __FILE__);
  strcat(expect, ", line ");
  // Only the part before the line number is compared, so the check survives edits that move the
  // assert.
  CHECK_MEM(expect, test_len(expect), got, test_len(expect));
  // The report ends in the last newline, and "pending" must follow it. Had the buffer been written
  // first, nothing would come after that newline.
  CHECK_STR("\npending", strrchr(got, '\n'));
  test_case(NULL);
}

// In the catalogue, 1 is the text for an unknown error, 2 the separator " -- " and 5 the text for
// ENOENT.
int main(void) {
  scratch_root_install();
  _mkdir("root/usr/lib/locale/xx", 0755);
  _mkdir("root/usr/lib/locale/xx/LC_MESSAGES", 0755);
  fixture_text("root/usr/lib/locale/xx/LC_MESSAGES/kvsyserr",
               "1 Erreur inconnue\n2 \\ --\\ \n5 Fichier absent\n");
  reports();
  assertions();
  return test_end();
}
