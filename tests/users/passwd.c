/* The user database read entry by entry from the fixture's /etc/passwd,
   malformed lines among them, and from a stream of the caller's. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <pwd.h>
#include <stdio.h>
#include <string.h>
#include "root.h"

// Compares each entry read from the user database with a table in file order, then tests
// rewinding, closing and reopening, and finally feeds hand-written files to the stream reader.
// whole_file and the main sequence share the library's one open stream, so their order matters:
// whole_file expects to start at the first entry and leaves the stream at its end. long_line opens
// streams of its own and does not depend on that position.
static const struct entry {
  const char *name, *passwd, *age;
  long uid, gid;
  const char *gecos, *dir, *shell;
} entries[] = {
    /* a null name: NULL with EINVAL */
    {"root", "x", "", 0, 3, "Admin", "/", "/bin/sh"},
    {"aged", "pw", "2Qx", 100, 10, "Aged User", "/home/aged", "/bin/ksh"},
    {"big", "x", "", 60001, 60001, "", "", ""},
    {0}, /* uid 12a */
    {0}, /* empty uid */
    {0}, /* only three fields */
    {0}, /* gid 7b */
    {"spaced", "x", "", 42, 7, "c", "/d", "/s"},
    {"noshell", "x", "", 8, 8, "c", "", ""},
    {"lastname", "x", "", 60002, 0, "Eight Char", "/h", "/bin/sh"},
    {"elevenchars", "x", "", 4000, 1, "Long", "/h", "/bin/sh"},
};

static void check_entry(const struct entry *e, struct passwd *pw) {
  if (!e->name) {
    CHECK(pw == NULL);
    CHECK_INT(EINVAL, errno);
    return;
  }
  CHECK(pw != NULL);
  if (!pw) return;
  CHECK_STR(e->name, pw->pw_name);
  CHECK_STR(e->passwd, pw->pw_passwd);
  CHECK_STR(e->age, pw->pw_age);
  CHECK_INT(e->uid, pw->pw_uid);
  CHECK_INT(e->gid, pw->pw_gid);
  CHECK_STR(e->gecos, pw->pw_gecos);
  // Compares pointers, not text: both fields must refer to the same string.
  CHECK(pw->pw_comment == pw->pw_gecos);
  CHECK_STR(e->dir, pw->pw_dir);
  CHECK_STR(e->shell, pw->pw_shell);
}

static void whole_file(void) {
  unsigned i;
  for (i = 0; i < sizeof entries / sizeof entries[0]; i++) {
    test_case(entries[i].name ? entries[i].name : "malformed");
    // Cleared before each read, so an EINVAL left by one malformed line cannot satisfy the check
    // for the next.
    errno = 0;
    check_entry(&entries[i], _abi_getpwent());
  }
  test_case("end of file leaves errno alone");
  errno = 0;
  CHECK(_abi_getpwent() == NULL);
  CHECK_INT(0, errno);
}

static void long_line(void) {
  static char text[3000];
  FILE *f;
  struct passwd *pw;
  test_case("a line longer than the buffer yields no entry of its rest");
  strcpy(text, "long:x:1:2:");
  // The prefix "long:x:1:2:" takes 11 bytes, so the fill starts at the fifth field. The copy at
  // offset 1023 then overwrites its tail and ends the string, leaving 1023 - 11 = 1012 'g's in
  // that field.
  memset(text + 11, 'g', 1100);
  /* The part past the first 1023 bytes looks like an entry of its own. */
  strcpy(text + 1023, "evil:x:0:0::/:/bin/sh\nnext:x:3:4:n:/n:/bin/n\n");
  f = fopen("long.passwd", "w");
  fputs(text, f);
  fclose(f);
  f = fopen("long.passwd", "r");
  pw = _abi_fgetpwent(f);
  CHECK(pw != NULL);
  if (pw) {
    CHECK_STR("long", pw->pw_name);
    CHECK_INT(1012, strlen(pw->pw_gecos));
  }
  pw = _abi_fgetpwent(f);
  CHECK(pw != NULL);
  if (pw) CHECK_STR("next", pw->pw_name);
  CHECK(_abi_fgetpwent(f) == NULL);
  fclose(f);

  test_case("a zero byte inside a short line does not cost the next entry");
  {
    static const char nul_line[] = "nul:x:5:6:c:/h:/bin/sh\0rest\nafter:x:7:8:d:/a:/bin/sh\n";
    f = fopen("nul.passwd", "w");
    // fwrite is needed because fputs would stop at the embedded zero; the - 1 leaves out the
    // literal's own terminator.
    fwrite(nul_line, 1, sizeof nul_line - 1, f);
    fclose(f);
    f = fopen("nul.passwd", "r");
    pw = _abi_fgetpwent(f);
    CHECK(pw != NULL);
    if (pw) {
      CHECK_STR("nul", pw->pw_name);
      CHECK_STR("/bin/sh", pw->pw_shell);
    }
    pw = _abi_fgetpwent(f);
    CHECK(pw != NULL);
    if (pw) CHECK_STR("after", pw->pw_name);
    CHECK(_abi_fgetpwent(f) == NULL);
    fclose(f);
  }

  test_case("lines of 1023 and 1024 bytes with their newlines");
  {
    // Lengths without the newline: 1022 makes a line of 1023 bytes, 1023 one of 1024, whose
    // newline lies just past the first 1023 bytes. Both must keep the whole field (1011 and 1012
    // characters) and still give "next" afterwards.
    static const int lengths[] = {1022, 1023};
    unsigned k;
    for (k = 0; k < 2; k++) {
      int n = lengths[k];
      strcpy(text, "edge:x:1:2:");
      memset(text + 11, 'g', n - 11);
      strcpy(text + n, "\nnext:x:3:4:n:/n:/bin/n\n");
      f = fopen("edge.passwd", "w");
      fputs(text, f);
      fclose(f);
      f = fopen("edge.passwd", "r");
      pw = _abi_fgetpwent(f);
      CHECK(pw != NULL);
      if (pw) CHECK_INT(n - 11, strlen(pw->pw_gecos));
      pw = _abi_fgetpwent(f);
      CHECK(pw != NULL);
      if (pw) CHECK_STR("next", pw->pw_name);
      CHECK(_abi_fgetpwent(f) == NULL);
      fclose(f);
    }
  }
}

int main(void) {
  struct passwd *pw;
  CHECK(use_users_root());
  whole_file();

  test_case("setpwent rewinds the open stream");
  // whole_file left the stream at its end, so reading "root" again shows that the position was
  // reset.
  _abi_setpwent();
  pw = _abi_getpwent();
  CHECK(pw && strcmp(pw->pw_name, "root") == 0);
  pw = _abi_getpwent();
  CHECK(pw && strcmp(pw->pw_name, "aged") == 0);

  test_case("endpwent closes; the next read starts over");
  _abi_endpwent();
  // The second call finds the stream already closed and must not disturb the read that follows.
  _abi_endpwent();
  pw = _abi_getpwent();
  CHECK(pw && strcmp(pw->pw_name, "root") == 0);
  // Closes the stream again so that the next case calls setpwent with none open.
  _abi_endpwent();

  test_case("setpwent opens the file when closed");
  _abi_setpwent();
  pw = _abi_getpwent();
  CHECK(pw && strcmp(pw->pw_name, "root") == 0);
  _abi_endpwent();

  long_line();
  return test_end();
}
