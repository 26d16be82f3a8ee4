/* The zone state is worked out again only when what it comes from changed,
   and never from stale inputs: a TZ text changed in place or read under a
   changed class table, zone variables the program overwrote, and zone
   files rewritten in place with the same size, replaced, removed, or
   rewritten within the same second as their load. The fixture files are
   left alone for a few seconds first, so that the library may keep them;
   an interposed _open counts the reads that show it does. */
// build-flags: -fno-builtin
#include "harness.h"
#include <ctype.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "zone_files.h"

static char zone_dir[1200], tz_setting[1400];

/* Zone files opened for reading: the library's loads. */
static int reads;
int _open(const char *path, int flags, ...) {
  va_list ap;
  int mode;
  va_start(ap, flags);
  mode = va_arg(ap, int);
  va_end(ap);
  if (flags == O_RDONLY) reads++;
  return open(path, flags, mode);
}

static void set_tz(const char *value) {
  sprintf(tz_setting, "TZ=%s", value);
  _putenv(tz_setting);
  tzset();
}

static const char *path_of(const char *name) {
  static char path[1400];
  sprintf(path, "%s/%s", zone_dir, name);
  return path;
}

/* Two zones whose files have the same size: AAA one hour east of UTC and
   BBB two hours east. */
static struct zone_image east1, east2;
static void build_images(void) {
  static const struct zone_type one[] = {{3600, 0, 0}}, two[] = {{7200, 0, 0}};
  zone_build(&east1, 0, 1, 4, NULL, NULL, 0, one, 1, "AAA", 4);
  zone_build(&east2, 0, 1, 4, NULL, NULL, 0, two, 1, "BBB", 4);
}

static void install(const char *name, const struct zone_image *z) {
  CHECK(zone_write(path_of(name), z->bytes, z->len));
}

/* Writes over the file's bytes without truncating it: same inode, and the
   same size at every moment. */
static void overwrite(const char *name, const struct zone_image *z) {
  int fd = open(path_of(name), O_WRONLY);
  CHECK(fd >= 0);
  CHECK_INT(z->len, _write(fd, z->bytes, z->len));
  _close(fd);
}

/* The zone in effect at 2024-01-15 16:00:00 UTC, a time of standard time
   in every zone here. */
static void check_zone(const char *name, long timezone_value) {
  time_t t = 1705334400L;
  struct tm *r = localtime(&t);
  CHECK_STR(name, _tzname[0]);
  CHECK_INT(timezone_value, _timezone);
  CHECK_INT(16 - timezone_value / 3600, r->tm_hour);
  CHECK_INT(0, r->tm_isdst);
}

/* A zone file is in effect when its abbreviation replaced "PRV". */
static int loads(const char *tz) {
  set_tz("PRV1");
  set_tz(tz);
  return strcmp(_tzname[0], "PRV") != 0;
}

/* An unchanged file is read once; the calls after that, mktime's included,
   still give its data and leave errno alone. */
static void kept_file(void) {
  struct tm m;
  int before;
  set_tz(":Test/One");
  check_zone("AAA", -3600);
  before = reads;
  errno = EDOM;
  tzset();
  check_zone("AAA", -3600);
  memset(&m, 0, sizeof m);
  m.tm_year = 124;
  m.tm_mon = 6;
  m.tm_mday = 1;
  m.tm_hour = 13;
  m.tm_isdst = -1;
  CHECK_INT(1719835200L, mktime(&m));
  CHECK_INT(0, m.tm_isdst);
  CHECK_INT(before, reads);
  CHECK_INT(EDOM, errno);
}

static void tz_changes(void) {
  static char mine[8] = "QQQQQQ";
  set_tz(":Test/One");
  check_zone("AAA", -3600);
  set_tz(":Test/Two");
  check_zone("BBB", -7200);
  set_tz("EST5");
  check_zone("EST", 18000);
  set_tz(":Test/One");
  check_zone("AAA", -3600);

  /* The string given to putenv changed in place: same pointer, new zone. */
  set_tz("EST5EDT");
  check_zone("EST", 18000);
  strcpy(tz_setting + 3, "PST8PDT");
  check_zone("PST", 28800);
  CHECK_STR("PDT", _tzname[1]);
  strcpy(tz_setting + 3, "PST8");
  check_zone("PST", 28800);
  CHECK_STR("   ", _tzname[1]);
  CHECK_INT(0, _daylight);

  /* A text too long to be kept is read at every call. */
  {
    static char longer[200];
    time_t summer = 1719849600L;
    strcpy(longer, "EST5EDT,M3.2.0/");
    memset(longer + strlen(longer), '0', 150);
    strcpy(longer + strlen(longer), "2,M11.1.0");
    set_tz(longer);
    check_zone("EST", 18000);
    CHECK_INT(12, localtime(&summer)->tm_hour);
    CHECK_INT(1, localtime(&summer)->tm_isdst);
    tz_setting[3] = 'X';
    check_zone("XST", 18000);
    tz_setting[strlen(tz_setting) - 5] = '2'; /* M11.1.0 becomes M12.1.0 */
    summer = 1731254400L;                     /* 2024-11-10 16:00:00 UTC */
    CHECK_INT(12, localtime(&summer)->tm_hour);
    CHECK_STR("EDT", _tzname[1]);
  }

  /* The same text under a class table in which byte 0xB5 is a letter. */
  set_tz("\xb5" "ST5");
  CHECK_STR("GMT", _tzname[0]);
  __ctype[1 + 0xB5] |= _U;
  check_zone("\xb5" "ST", 18000);
  __ctype[1 + 0xB5] &= ~_U;
  tzset();
  CHECK_STR("GMT", _tzname[0]);

  /* Zone variables the program overwrote are set again at the next call,
     a name into the program's own buffer where it fits. */
  set_tz("EST5");
  _timezone = 1;
  _altzone = 2;
  _daylight = 3;
  _tzname[0] = mine;
  check_zone("EST", 18000);
  CHECK(_tzname[0] == mine);
  CHECK_INT(18000, _altzone);
  CHECK_INT(0, _daylight);
}

static void rewritten_in_place(void) {
  int before;
  set_tz(":Test/InPlace");
  check_zone("AAA", -3600);
  before = reads;
  check_zone("AAA", -3600);
  CHECK_INT(before, reads);
  overwrite("InPlace", &east2);
  check_zone("BBB", -7200);
  CHECK_INT(before + 1, reads);
}

/* Removed and written anew under the same name: the new file may even get
   the old inode number back. */
static void replaced(void) {
  int before;
  set_tz(":Test/Replaced");
  check_zone("AAA", -3600);
  before = reads;
  check_zone("AAA", -3600);
  CHECK_INT(before, reads);
  CHECK_INT(0, unlink(path_of("Replaced")));
  install("Replaced", &east2);
  check_zone("BBB", -7200);
}

static void removed(void) {
  int before;
  set_tz(":Test/Removed");
  check_zone("AAA", -3600);
  before = reads;
  check_zone("AAA", -3600);
  CHECK_INT(before, reads);
  CHECK_INT(0, unlink(path_of("Removed")));
  errno = 0;
  CHECK(!loads(":Test/Removed"));
  CHECK_INT(ENOENT, errno);
  CHECK_STR("PRV", _tzname[0]);
}

/* Rewritten within the same second as its load, where the timestamps may
   not tell the two contents apart. */
static void rewritten_at_once(void) {
  int i;
  install("Fresh", &east1);
  set_tz(":Test/Fresh");
  for (i = 0; i < 4; i++) {
    test_case(i % 2 ? "back to AAA" : "to BBB");
    overwrite("Fresh", i % 2 ? &east1 : &east2);
    check_zone(i % 2 ? "AAA" : "BBB", i % 2 ? -3600 : -7200);
  }
  test_case(NULL);
}

int main(void) {
  static char root[1024], env_root[1100];
  static const char *const initial[] = {"One", "InPlace", "Replaced", "Removed"};
  unsigned i;
  CHECK(_getcwd(root, sizeof root - 32) != NULL);
  strcat(root, "/root");
  sprintf(env_root, "AMBER_ROOT=%s", root);
  _putenv(env_root);
  sprintf(zone_dir, "%s/usr/lib/locale/TZ/Test", root);
  {
    static const char *const dirs[] = {"", "/usr", "/usr/lib", "/usr/lib/locale",
                                       "/usr/lib/locale/TZ", "/usr/lib/locale/TZ/Test"};
    char p[1300];
    for (i = 0; i < sizeof dirs / sizeof dirs[0]; i++) {
      sprintf(p, "%s%s", root, dirs[i]);
      _mkdir(p, 0755);
    }
  }
  build_images();
  CHECK_INT(east1.len, east2.len);
  for (i = 0; i < sizeof initial / sizeof initial[0]; i++) install(initial[i], &east1);
  install("Two", &east2);
  sleep(3);

  kept_file();
  tz_changes();
  rewritten_in_place();
  replaced();
  removed();
  rewritten_at_once();
  return test_end();
}
