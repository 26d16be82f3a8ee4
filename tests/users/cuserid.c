/* cuserid: the login name, else the real user's entry in the fixture's
   user file. The host's _getlogin and _getuid are replaced. */
#include "harness.h"
#include <errno.h>
#include <stdio.h>
#include <unistd.h>
#include <string.h>
#include "root.h"

/* Runs a table of login names and user ids through cuserid, once with a caller's buffer and once
   with NULL, then follows the static buffer across calls. The replaced _getlogin and _getuid
   return the two variables below, so each case sets both before calling. use_users_root runs first
   so that ids are looked up in the fixture. */
static char *login_name;
static uid_t uid;
char *_getlogin(void) { return login_name; }
uid_t _getuid(void) { return uid; }

int main(void) {
  static const struct {
    const char *name;
    char *login;
    uid_t uid;
    const char *result; /* null: cuserid fails */
  } cases[] = {
      {"the login name", "ann", 0, "ann"},
      {"eight bytes fit", "abcdefgh", 0, "abcdefgh"},
      {"nine do not", "abcdefghi", 0, 0},
      {"no login name: the user entry", 0, 0, "root"},
      {"an empty login name: the user entry", "", 100, "aged"},
      {"an entry name of eight", 0, 60002, "lastname"},
      {"an entry name too long", 0, 4000, 0},
      {"no entry either", 0, 31337, 0},
  };
  unsigned i;
  char buf[L_cuserid];
  CHECK(use_users_root());
  CHECK_INT(9, L_cuserid);
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char *r;
    test_case(cases[i].name);
    login_name = cases[i].login;
    uid = cases[i].uid;
    /* Filled with 'z' so that the empty string expected after a failure must have been written by
       the call itself. */
    memset(buf, 'z', sizeof buf);
    r = cuserid(buf);
    if (cases[i].result) {
      CHECK(r == buf);
      CHECK_STR(cases[i].result, buf);
    } else {
      CHECK(r == NULL);
      CHECK_STR("", buf);
    }
    r = cuserid(NULL);
    if (cases[i].result) {
      CHECK(r != NULL && r != buf);
      CHECK_STR(cases[i].result, r);
    } else {
      CHECK(r == NULL);
    }
  }
  test_case("the static buffer is reused and emptied on failure");
  login_name = "bob";
  {
    /* a stays pointed at the static buffer, whose text goes from "bob" to "" when id 31337 has no
       entry, then to "cy". */
    char *a = cuserid(NULL), *b;
    login_name = NULL;
    uid = 31337;
    CHECK(cuserid(NULL) == NULL);
    CHECK_STR("", a);
    login_name = "cy";
    b = cuserid(NULL);
    CHECK(a == b);
    CHECK_STR("cy", b);
  }
  return test_end();
}
