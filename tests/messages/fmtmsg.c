/* fmtmsg: the components MSGVERB selects and their column layout on
   standard error, severity words from SEV_LEVEL and addseverity, the
   console (all components), and the results for failed writes. Each case
   runs in a child, since the environment is read once per process. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <fmtmsg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>

#include "scratch_root.h"

// Feeds messages to fmtmsg and compares the bytes that land on standard error or the console with
// expected text. run forks, sets the child's environment, sends descriptor 2 to the file err and
// passes the result back as the exit status; layouts and severity_words walk their tables through
// it and then read err. destinations also forks by itself to make descriptor 2 unwritable, while
// adding works in the parent. The parent does not call fmtmsg, so the children start with MSGVERB
// still unread.
struct message {
  long classification;
  const char *label;
  int severity;
  const char *text, *action, *tag;
};

static const struct message full = {MM_PRINT, "UX:cat", MM_ERROR, "bad thing",
                                    "fix it", "UX:cat:001"};

/* Runs fmtmsg in a child with the given environment (null: unset) and
   standard error on the file "err"; the result. */
static int run(const char *msgverb, const char *sev_level, int add_level,
               const char *add_word, const struct message *m) {
  int status = 0;
  pid_t pid = _fork();
  if (pid == 0) {
    // putenv keeps the pointer instead of a copy, so the strings must outlive this block. The room
    // left after the names allows a msgverb of 247 characters and a sev_level of 245.
    static char v1[256], v2[256];
    int fd = _open("err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (msgverb) {
      strcpy(v1, "MSGVERB=");
      strcat(v1, msgverb);
      _putenv(v1);
    }
    if (sev_level) {
      strcpy(v2, "SEV_LEVEL=");
      strcat(v2, sev_level);
      _putenv(v2);
    }
    // Level 0 means no call. Status 100 reaches the caller as 99, which is none of fmtmsg's
    // results.
    if (add_level && addseverity(add_level, add_word) != 0) _exit(100);
    _dup2(fd, 2);
    // An exit status holds 0 to 255 and MM_NOTOK is -1, so the result travels one higher and the
    // parent subtracts it again. _exit leaves alone the stdio buffers and exit handlers inherited
    // from the parent.
    _exit(fmtmsg(m->classification, m->label, m->severity, m->text, m->action, m->tag) + 1);
  }
  _waitpid(pid, &status, 0);
  // A child ended by a signal gives -100, which no expected result equals.
  return WIFEXITED(status) ? WEXITSTATUS(status) - 1 : -100;
}

static void layouts(void) {
  // Continued lines and the action align with the column where the text starts. For AB:CD and
  // ERROR the prefix is 7 + 7 = 14 wide, so line2 is indented by 14, and TO FIX:, 8 wide with its
  // space, starts at 14 - 8 = 6. When there is an action, a prefix narrower than 8 is padded on
  // the left, so AB: gets 4 spaces. With neither prefix nor action, continued lines start in
  // column 0.
  static const struct {
    const char *name, *msgverb;
    struct message m;
    // The full contents of err, so stray output fails too. Labels are cut to 25 characters, where
    // the alphabet ends at y, and tags to 32.
    const char *expect;
  } cases[] = {
      {"MSGVERB unset: everything", NULL, full,
       "UX:cat: ERROR: bad thing\n       TO FIX: fix it  UX:cat:001\n"},
      {"text only", "text", full, "bad thing\n"},
      {"an unknown word gives everything", "text:bogus", full,
       "UX:cat: ERROR: bad thing\n       TO FIX: fix it  UX:cat:001\n"},
      {"an empty MSGVERB gives everything", "", full,
       "UX:cat: ERROR: bad thing\n       TO FIX: fix it  UX:cat:001\n"},
      {"an empty word gives everything", "text::tag", full,
       "UX:cat: ERROR: bad thing\n       TO FIX: fix it  UX:cat:001\n"},
      {"escaped letters", "t\\ext:\\tag", full, "bad thing\nUX:cat:001\n"},
      {"label and severity", "severity:label", full, "UX:cat: ERROR\n"},
      {"action without text", "label:action", {MM_PRINT, "UX:cat", 0, "t", "a\nb", 0},
       "UX:cat: TO FIX: a\n                b\n"},
      {"tag after text", "text:tag", full, "bad thing\nUX:cat:001\n"},
      {"label of 5, ERROR: column 14", NULL,
       {MM_PRINT, "AB:CD", MM_ERROR, "line1\nline2", "do1\ndo2", 0},
       "AB:CD: ERROR: line1\n              line2\n      TO FIX: do1\n              do2\n"},
      {"label of 2, no severity: column 8", NULL,
       {MM_PRINT, "AB", MM_NOSEV, "text\nmore", "act\nion", 0},
       "    AB: text\n        more\nTO FIX: act\n        ion\n"},
      {"text and action alone", NULL, {MM_PRINT, 0, 0, "t\nu", "a\nb", 0},
       "t\nu\nTO FIX: a\n        b\n"},
      {"text alone continues in column 0", NULL, {MM_PRINT, 0, 0, "t\nu", 0, 0}, "t\nu\n"},
      {"text continues after the prefix", NULL, {MM_PRINT, "L", MM_HALT, "t\nu", 0, 0},
       "L: HALT: t\n         u\n"},
      {"severity 0: no separator for it", NULL, {MM_PRINT, "L", 0, "t", 0, 0}, "L: t\n"},
      {"severity 9 without a word", NULL, {MM_PRINT, 0, 9, "t", 0, 0}, "SV=9: t\n"},
      {"warning and info", NULL, {MM_PRINT, "W", MM_WARNING, 0, 0, 0},
       "W: WARNING: No text provided with this message\n"},
      {"info, tag only after it", "severity:tag", {MM_PRINT, 0, MM_INFO, "t", 0, "T"},
       "INFO: T\n"},
      {"long label and tag are cut", "label:tag",
       {MM_PRINT, "abcdefghijklmnopqrstuvwxyz0123", 0, "t", 0,
        "0123456789012345678901234567890123456789"},
       "abcdefghijklmnopqrstuvwxy: 01234567890123456789012345678901\n"},
      {"no classification: nothing written", NULL, {0, "L", 1, "t", "a", "g"}, ""},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char got[512];
    test_case(cases[i].name);
    CHECK_INT(MM_OK, run(cases[i].msgverb, NULL, 0, NULL, &cases[i].m));
    scratch_read("err", got, sizeof got);
    CHECK_STR(cases[i].expect, got);
  }
  test_case(NULL);
}

static void severity_words(void) {
  // MSGVERB is severity:text throughout, so the output is the word found for the severity, then t;
  // SV=7 shows that none was found. After a bad level, parsing resumes past the next colon:
  // x,7x,BAD:ok,7,GOOD leaves ok,7,GOOD, while x,7x,BAD,7,GOOD has no colon and level 7 stays
  // without a word.
  static const struct {
    const char *name, *sev_level;
    int add_level;
    const char *add_word;
    int severity;
    const char *expect;
  } cases[] = {
      {"a level of 3 is ignored", "low,3,LOW", 0, 0, 3, "WARNING: t\n"},
      {"hexadecimal 0x10", "hex,0x10,HEX", 0, 0, 16, "HEX: t\n"},
      {"octal 010", "oct,010,OCT", 0, 0, 8, "OCT: t\n"},
      {"7x is ignored, the next description read", "x,7x,BAD:ok,7,GOOD", 0, 0, 7,
       "GOOD: t\n"},
      {"a bad level without a later colon ends parsing", "x,7x,BAD,7,GOOD", 0, 0, 7,
       "SV=7: t\n"},
      {"text before a colon is skipped", "junk:k,9,NINE", 0, 0, 9, "NINE: t\n"},
      {"a description missing its word is skipped", "k,9:k,10,TEN", 0, 0, 10, "TEN: t\n"},
      {"the later of two descriptions", "a,5,FIVE:b,6,SIX", 0, 0, 6, "SIX: t\n"},
      {"escaped separators", "k,8,A\\:B\\,C", 0, 0, 8, "A:B,C: t\n"},
      {"added words come before SEV_LEVEL", "k,7,ENV", 7, "PROG", 7, "PROG: t\n"},
      {"SEV_LEVEL cannot change built-in words", "k,5,FIVE", 0, 0, MM_HALT, "HALT: t\n"},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char got[512];
    struct message m = {MM_PRINT, 0, 0, "t", 0, 0};
    m.severity = cases[i].severity;
    test_case(cases[i].name);
    CHECK_INT(MM_OK, run("severity:text", cases[i].sev_level, cases[i].add_level,
                         cases[i].add_word, &m));
    scratch_read("err", got, sizeof got);
    CHECK_STR(cases[i].expect, got);
  }
  test_case(NULL);
}

static void adding(void) {
  test_case("addseverity: reserved and absent levels");
  errno = 0;
  // 4 is MM_INFO, the last of the built-in levels, which cannot be redefined.
  CHECK_INT(-1, addseverity(4, "FOUR"));
  CHECK_INT(EINVAL, errno);
  errno = 0;
  // A null word asks for removal, and level 7 has not been added yet.
  CHECK_INT(-1, addseverity(7, NULL));
  CHECK_INT(EINVAL, errno);
  test_case("addseverity: add, change, remove");
  CHECK_INT(0, addseverity(7, "SEVEN"));
  CHECK_INT(0, addseverity(7, "SIEBEN"));
  CHECK_INT(0, addseverity(7, NULL));
  errno = 0;
  // Fails because SIEBEN replaced SEVEN; had it been added beside it, this second removal would
  // still find an entry.
  CHECK_INT(-1, addseverity(7, NULL));
  CHECK_INT(EINVAL, errno);
  test_case(NULL);
}

static void destinations(void) {
  struct message both = full;
  char got[512];
  both.classification = MM_PRINT | MM_CONSOLE;

  test_case("the console gets every component");
  scratch_device("root/dev/console", "file");
  CHECK_INT(MM_OK, run("text", NULL, 0, NULL, &both));
  scratch_read("err", got, sizeof got);
  CHECK_STR("bad thing\n", got);
  scratch_read("root/dev/console", got, sizeof got);
  CHECK_STR("UX:cat: ERROR: bad thing\n       TO FIX: fix it  UX:cat:001\n", got);

  test_case("the console cannot be opened");
  // The name must be free before a directory can take it. A directory cannot be opened for
  // writing, and the next case depends on its still being there.
  _unlink("root/dev/console");
  scratch_device("root/dev/console", "dir");
  CHECK_INT(MM_NOCON, run(NULL, NULL, 0, NULL, &both));
  scratch_read("err", got, sizeof got);
  CHECK_STR("UX:cat: ERROR: bad thing\n       TO FIX: fix it  UX:cat:001\n", got);

  test_case("neither destination works");
  {
    int saved = _dup(2), status = 0;
    // dup2 carries the access mode along, so descriptor 2 is open but refuses writes. run would
    // put err in its place, hence the separate forks here.
    int fd = _open("ro", O_RDONLY | O_CREAT, 0644);
    pid_t pid = _fork();
    if (pid == 0) {
      _dup2(fd, 2); /* standard error cannot be written */
      _exit(fmtmsg(MM_PRINT | MM_CONSOLE, "L", 1, "t", 0, 0) + 1);
    }
    _waitpid(pid, &status, 0);
    // The console is still a directory, so both destinations fail. These children add 1 as run
    // does, which makes the status for MM_NOTOK 0.
    CHECK_INT(MM_NOTOK + 1, WEXITSTATUS(status));
    pid = _fork();
    if (pid == 0) {
      _dup2(fd, 2);
      _exit(fmtmsg(MM_PRINT, "L", 1, "t", 0, 0) + 1);
    }
    _waitpid(pid, &status, 0);
    // The same failure with standard error as the sole destination has its own result.
    CHECK_INT(MM_NOMSG + 1, WEXITSTATUS(status));
    _close(fd);
    _close(saved);
  }
  test_case(NULL);
}

/* A SEV_LEVEL with no usable description leaves nothing pointing into the
   library's copy of it, which is released again. Run before anything in
   this process has read SEV_LEVEL. */
static void *copy_of_sev_level, *released;
// The hooks as they were found, to which the wrappers forward; calling through _libc_malloc there
// would recurse.
static void *(*real_malloc)(size_t);
static void (*real_free)(void *);
static void *noting_malloc(size_t n) {
  void *p = real_malloc(n);
  // The setting takes 20 bytes with its null, and the name with its equals sign 10 of them,
  // leaving 10 for low,3,LOW and the null. The first request of that size is taken for the copy.
  if (n == sizeof "SEV_LEVEL=low,3,LOW" - 10 && !copy_of_sev_level) copy_of_sev_level = p;
  return p;
}
static void noting_free(void *p) {
  // Compared before the real free, while p is still a valid pointer value.
  if (p && p == copy_of_sev_level) released = p;
  real_free(p);
}
static void unused_copy_released(void) {
  static char setting[] = "SEV_LEVEL=low,3,LOW";
  int status = 0;
  pid_t pid;
  test_case("an unused copy of SEV_LEVEL is released");
  pid = _fork();
  if (pid == 0) {
    int fd = _open("err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    _dup2(fd, 2);
    // Set before the hooks go in, so that allocations made by putenv are not noted.
    _putenv(setting);
    real_malloc = _libc_malloc;
    real_free = _libc_free;
    _libc_malloc = noting_malloc;
    _libc_free = noting_free;
    fmtmsg(MM_PRINT, 0, MM_WARNING, "t", 0, 0);
    // 2 means no copy was seen, 1 that it is still held, 0 that it was released.
    _exit(!copy_of_sev_level ? 2 : released == copy_of_sev_level ? 0 : 1);
  }
  _waitpid(pid, &status, 0);
  CHECK_INT(0, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  test_case(NULL);
}

int main(void) {
  scratch_root_install();
  unused_copy_released(); /* first: the parent's addseverity reads SEV_LEVEL */
  layouts();
  severity_words();
  // Must follow severity_words: once this process has read SEV_LEVEL, a child forked from it would
  // not read the value that run sets.
  adding();
  destinations();
  return test_end();
}
