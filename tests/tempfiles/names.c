/* mktemp, tmpnam, tempnam and ctermid with a fixed process id (the host's
   _getpid is replaced). */
// build-flags: -fno-builtin
#include "harness.h"
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// Makes generated names predictable by fixing the process id from which they are built. templates
// varies this id and puts 1234 back, as the tmpnam and tempnam groups expect names ending in
// 000JI. Those two also depend on counters that advance with successive calls, so adding or
// reordering calls changes the expected names.
static long pid = 1234;
pid_t _getpid(void) { return pid; }

static void touch(const char *name) { _close(_open(name, O_WRONLY | O_CREAT, 0600)); }

static void templates(void) {
  static const struct {
    const char *name;
    long pid;
    // The first replaced X becomes a letter from a upward; the others take the id in base 64,
    // lowest digit last. Digits run 0-9, A-Z, _ for 36, - for 37, then a-z. 1234 is 19 * 64 + 18,
    // hence JI. Short templates lose the high digits.
    const char *tmpl, *result;
  } cases[] = {
      {"six X's: the id's 6-bit digits and a letter", 1234, "fooXXXXXX", "fooa000JI"},
      {"only six X's are replaced", 1234, "fooXXXXXXXX", "fooXXa000JI"},
      {"two X's", 1234, "fooXX", "fooaI"},
      {"one X is the letter", 1234, "fooX", "fooa"},
      {"digits 36 and 37 and lower case", 36 + 37 * 64 + 40 * 4096, "XXXX", "ac-_"},
      {"the top digit is z", 63 * 64 + 10, "tXXX", "tazA"},
      {"a negative id shifts arithmetically", -1, "XXXXXX", "azzzzz"},
      {"id 0", 0, "dXXXXXX", "da00000"},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char buf[32];
    test_case(cases[i].name);
    pid = cases[i].pid;
    // mktemp writes into its argument, so the constant template is copied first.
    strcpy(buf, cases[i].tmpl);
    CHECK(mktemp(buf) == buf);
    CHECK_STR(cases[i].result, buf);
  }
  pid = 1234;

  test_case("an existing name advances the letter");
  {
    char buf[16], name[16];
    int c;
    touch("fooa000JI");
    touch("foob000JI");
    strcpy(buf, "fooXXXXXX");
    CHECK_STR("fooc000JI", mktemp(buf));
    for (c = 'c'; c <= 'z'; c++) {
      strcpy(name, "fooa000JI");
      name[3] = (char)c;
      touch(name);
    }
    test_case("after z the template is emptied");
    strcpy(buf, "fooXXXXXX");
    // Running out of letters is reported by an empty string, not by a null pointer.
    CHECK(mktemp(buf) == buf);
    CHECK_STR("", buf);
    // Starts at a, to remove the two names created before the loop above as well.
    for (c = 'a'; c <= 'z'; c++) {
      strcpy(name, "fooa000JI");
      name[3] = (char)c;
      _unlink(name);
    }
  }
  test_case("a template without X");
  {
    char buf[16];
    strcpy(buf, "plain");
    CHECK_STR("plain", mktemp(buf));
    touch("plain");
    // With nothing to replace, the name is just tested: kept while free, emptied once it exists.
    CHECK_STR("", mktemp(buf));
    _unlink("plain");
  }
}

static void tmpnam_names(void) {
  char own[L_tmpnam], *a, *b;
  test_case("tmpnam counts aaa, baa, caa in its static area");
  a = tmpnam(NULL);
  // Checked before the next call, which overwrites the same static area. The name is the counter
  // aaa, then mktemp's letter and digits.
  CHECK_STR("/var/tmp/aaaa000JI", a);
  b = tmpnam(NULL);
  CHECK(a == b);
  CHECK_STR("/var/tmp/baaa000JI", b);
  CHECK(tmpnam(own) == own);
  CHECK_STR("/var/tmp/caaa000JI", own);
  test_case("the counter carries: the 27th name is aba");
  {
    int i;
    // Three names are used already; 23 more reach the 26th, zaa, as the first letter moves
    // fastest.
    for (i = 3; i < 26; i++) tmpnam(own);
    CHECK_STR("/var/tmp/zaaa000JI", own);
    CHECK_STR("/var/tmp/abaa000JI", tmpnam(own));
  }
}

// Static because putenv keeps the pointer: the string must outlive the call, and rewriting it
// changes the environment directly.
static char tmpdir_env[1200];

static void tempnam_names(void) {
  char cwd[1024], want[1200], *s;
  static const struct {
    // expect_rest is at most five characters of the prefix, a capital counter, then the letter and
    // digits. The counter moves from AAA to EAA across the rows, so their order matters.
    const char *name, *tmpdir, *dir, *prefix, *expect_dir, *expect_rest;
  } cases[] = {
      {"TMPDIR wins over the argument", "/t1", "/t2", "abcdefgh", "/t1/", "abcdeAAAa000JI"},
      {"one trailing slash is dropped", "/t1/", 0, "p", "/t1/", "pBAAa000JI"},
      {"an empty TMPDIR: the argument", "", "/t2/", 0, "/t2/", "CAAa000JI"},
      {"an unusable TMPDIR: the argument", "/missing", "/t2", "x", "/t2/", "xDAAa000JI"},
      {"nothing usable: /var/tmp/", "/missing", "/missing", "", 0, "EAAa000JI"},
  };
  unsigned i;
  CHECK(_getcwd(cwd, sizeof cwd) != NULL);
  _mkdir("t1", 0755);
  _mkdir("t2", 0755);
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char dir[1100];
    test_case(cases[i].name);
    strcpy(tmpdir_env, "TMPDIR=");
    // An empty value must stay empty; prefixing the working directory would make it usable.
    if (*cases[i].tmpdir) strcat(tmpdir_env, cwd);
    strcat(tmpdir_env, cases[i].tmpdir);
    putenv(tmpdir_env);
    if (cases[i].dir) {
      strcpy(dir, cwd);
      strcat(dir, cases[i].dir);
    }
    s = tempnam(cases[i].dir ? dir : NULL, cases[i].prefix);
    if (cases[i].expect_dir) {
      strcpy(want, cwd);
      strcat(want, cases[i].expect_dir);
    } else {
      strcpy(want, "/var/tmp/");
    }
    strcat(want, cases[i].expect_rest);
    CHECK_STR(want, s);
    free(s);
  }
}

int main(void) {
  char own[L_ctermid];
  templates();
  tmpnam_names();
  tempnam_names();
  test_case("ctermid");
  CHECK_STR("/dev/tty", ctermid(NULL));
  CHECK(ctermid(own) == own);
  CHECK_STR("/dev/tty", own);
  return test_end();
}
