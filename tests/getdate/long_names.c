/* Locales of long names, each locale's filling many blocks of the string
   store: the names match, and are replaced by the other locale's (and by
   C's) when the time locale changes; switching between them again and
   again fills the blocks already held instead of adding more. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <locale.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include "dates.h"

enum { padding = 100 }; /* names stay within the 128 bytes of nl_langinfo */

/* Name n of a kind: the kind's letter, the locale's letter repeated, n. */
static void long_name(char *out, char kind, char fill, int n) {
  out[0] = kind;
  memset(out + 1, fill, padding);
  sprintf(out + 1 + padding, "%02d", n);
}

static void write_locale(const char *name, char fill) {
  static char text[64 * (padding + 8)];
  char path[128], *p = text;
  static const struct {
    char kind;
    int count;
  } kinds[] = {{'b', 12}, {'m', 12}, {'a', 7}, {'d', 7}};
  unsigned k;
  int i;
  sprintf(path, "root/usr/lib/locale/%s", name);
  _mkdir(path, 0755);
  for (k = 0; k < sizeof kinds / sizeof kinds[0]; k++)
    for (i = 1; i <= kinds[k].count; i++) {
      long_name(p, kinds[k].kind, fill, i);
      p += strlen(p);
      *p++ = '\n';
    }
  strcpy(p, "%H:%M:%S\n%m/%d/%y\n%a %b %d %H:%M:%S %Y\nAM\nPM\n");
  strcat(path, "/LC_TIME");
  fixture_text(path, text);
}

static void expect_december(const char *locale, char fill, int err) {
  char input[padding + 32];
  struct tm *tm;
  test_case(locale);
  CHECK(setlocale(LC_TIME, locale) != NULL);
  long_name(input, 'm', fill, 12);
  strcat(input, " 25 2030");
  getdate_err = 0;
  errno = EDOM;
  tm = getdate(input);
  if (err) {
    CHECK(tm == NULL);
    CHECK_INT(err, getdate_err);
  } else {
    CHECK(tm != NULL);
    if (tm) CHECK_INT(11, tm->tm_mon);
    /* These locales have no catalogues; that is no failure. */
    CHECK_INT(EDOM, errno);
  }
}

/* Blocks the library holds from its allocator. */
static void *(*real_malloc)(size_t);
static void (*real_free)(void *);
static long held;

static void *counting_malloc(size_t n) {
  void *p = real_malloc(n);
  if (p) held++;
  return p;
}

static void counting_free(void *p) {
  if (p) held--;
  real_free(p);
}

int main(void) {
  static char root[1100] = "AMBER_ROOT=";
  long settled;
  int round;
  if (!_getcwd(root + 11, 1000)) return 2;
  strcat(root, "/root");
  set_env(root);
  set_env("TZ=UTC0");
  _mkdir("root", 0755);
  _mkdir("root/usr", 0755);
  _mkdir("root/usr/lib", 0755);
  _mkdir("root/usr/lib/locale", 0755);
  write_locale("long1", 'x');
  write_locale("long2", 'y');
  datemsk("%B %d %Y\n");

  expect_december("long1", 'x', 0);
  expect_december("long2", 'x', 7);
  expect_december("long2", 'y', 0);
  expect_december("C", 'y', 7);
  expect_december("long1", 'x', 0);
  expect_december("long2", 'y', 0);

  test_case("switching back and forth");
  real_malloc = _libc_malloc;
  real_free = _libc_free;
  _libc_malloc = counting_malloc;
  _libc_free = counting_free;
  expect_december("long1", 'x', 0);
  expect_december("long2", 'y', 0);
  settled = held;
  for (round = 0; round < 8; round++) {
    expect_december("long1", 'x', 0);
    expect_december("C", 'y', 7);
    expect_december("long2", 'y', 0);
  }
  test_case("switching back and forth");
  CHECK_INT(settled, held);
  _libc_malloc = real_malloc;
  _libc_free = real_free;
  return test_end();
}
