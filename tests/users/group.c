/* The group database read entry by entry from the fixture's /etc/group,
   long lines from files and pipes, and a failed allocation. The
   allocator's calloc is replaced so it can be made to fail. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <grp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "root.h"
#include "../stdio/child.h"
#include <fcntl.h>

static int calloc_fails;
void *calloc(size_t n, size_t size) {
  void *p;
  if (calloc_fails || (size && n > 0xffffffffu / size)) return NULL;
  p = malloc(n * size);
  if (p) memset(p, 0, n * size);
  return p;
}

static void check_members(const char *const *expected, struct group *g) {
  unsigned i;
  for (i = 0; expected[i]; i++) {
    CHECK(g->gr_mem[i] != NULL);
    if (!g->gr_mem[i]) return;
    CHECK_STR(expected[i], g->gr_mem[i]);
  }
  CHECK(g->gr_mem[i] == NULL);
}

static void whole_file(void) {
  static const struct {
    const char *name, *passwd;
    long gid;
    const char *members[4];
  } groups[] = {
      {"staff", "*", 10, {"ann", "bob", "cy", 0}},
      {"wheel", "", 0, {0}},
      {"odd", "x", 0, {"solo", 0}},
      {"trail", "x", 7, {"a", "b", 0}},
      {"bare", "", 0, {0}},
      {"nonl", "x", 9, {"zed", 0}}, /* the last line has no newline */
  };
  unsigned i;
  for (i = 0; i < sizeof groups / sizeof groups[0]; i++) {
    struct group *g;
    test_case(groups[i].name);
    g = _abi_getgrent();
    CHECK(g != NULL);
    if (!g) continue;
    CHECK_STR(groups[i].name, g->gr_name);
    CHECK_STR(groups[i].passwd, g->gr_passwd);
    CHECK_INT(groups[i].gid, g->gr_gid);
    check_members(groups[i].members, g);
  }
  test_case("end of file");
  errno = 0;
  CHECK(_abi_getgrent() == NULL);
  CHECK_INT(0, errno);
}

/* A line of 5000 bytes: "big:x:5:" and members m0000,m0001,... */
static int write_long_group(int fd) {
  static char text[6000];
  int n = 0, i;
  n += sprintf(text, "big:x:5:");
  for (i = 0; n < 4990; i++) n += sprintf(text + n, "%sm%04d", i ? "," : "", i);
  text[n++] = '\n';
  n += sprintf(text + n, "after:x:6:\n");
  return _write(fd, text, n) == n ? i : -1;
}

static void check_long(FILE *f, int members) {
  struct group *g = _abi_fgetgrent(f);
  char name[8];
  CHECK(g != NULL);
  if (!g) return;
  CHECK_STR("big", g->gr_name);
  CHECK_INT(5, g->gr_gid);
  sprintf(name, "m%04d", members - 1);
  CHECK(g->gr_mem[members - 1] && strcmp(g->gr_mem[members - 1], name) == 0);
  CHECK(g->gr_mem[members] == NULL);
  g = _abi_fgetgrent(f);
  CHECK(g && strcmp(g->gr_name, "after") == 0);
}

/* In a process that has read no group yet: the first read cannot allocate
   its line buffer. */
static int failed_allocation(void) {
  int fd;
  struct group *g;
  fd = _dup(0); /* the lowest free descriptor, which the open will take */
  _close(fd);
  _abi_setgrent();
  CHECK(_fcntl(fd, F_GETFL) != -1);
  calloc_fails = 1;
  errno = 0;
  CHECK(_abi_getgrent() == NULL);
  CHECK_INT(ENOMEM, errno);
  CHECK_INT(-1, _fcntl(fd, F_GETFL));
  calloc_fails = 0;
  g = _abi_getgrent();
  CHECK(g && strcmp(g->gr_name, "staff") == 0);
  return test_end();
}

int main(void) {
  FILE *f;
  int fd, p[2], members;
  struct group *g;
  CHECK(use_users_root());
  test_case("a failed allocation closes the library's stream");
  CHECK_INT(0, in_child(failed_allocation));
  whole_file();

  test_case("setgrent rewinds; endgrent closes and the next read reopens");
  _abi_setgrent();
  g = _abi_getgrent();
  CHECK(g && strcmp(g->gr_name, "staff") == 0);
  _abi_endgrent();
  g = _abi_getgrent();
  CHECK(g && strcmp(g->gr_name, "staff") == 0);

  test_case("a 5000-byte line from a file");
  fd = _open("long.group", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  members = write_long_group(fd);
  _close(fd);
  CHECK(members > 800);
  f = fopen("long.group", "r");
  check_long(f, members);
  fclose(f);

  test_case("a 5000-byte line from a pipe");
  _pipe(p);
  CHECK_INT(members, write_long_group(p[1]));
  _close(p[1]);
  f = fdopen(p[0], "r");
  check_long(f, members);
  fclose(f);

  return test_end();
}
