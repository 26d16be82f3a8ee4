/* Zone files: fixture files built byte by byte under a fixture root, read
   through TZ=:name. The limits and checks of the loader, the access check
   for absolute names and names with a '.', the names, offsets and change
   edges a New York-like file gives, mktime's daylight-saving answer from
   the file's absolute bounds, corrupt and truncated files, and the
   machine's own America/New_York through the zone-file mapping. */
// build-flags: -fno-builtin
#include "harness.h"
#include "calendar.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "zone_files.h"

static char root[1024], zone_dir[1200], tz_setting[1400];

/* The test's own _access: the library's check reaches it, so the test sees
   which loads are checked and can deny them. */
static int access_calls, access_mode, deny_access;
int _access(const char *path, int mode) {
  (void)path;
  access_calls++;
  access_mode = mode;
  return deny_access ? -1 : 0;
}

static void set_tz(const char *value) {
  sprintf(tz_setting, "TZ=%s", value);
  _putenv(tz_setting);
  tzset();
}

static void install(const char *name, const void *data, unsigned len) {
  char path[1400];
  sprintf(path, "%s/%s", zone_dir, name);
  CHECK(zone_write(path, data, len));
}

/* A zone file is in effect when its abbreviation replaced "PRV". */
static int loads(const char *tz) {
  set_tz("PRV1");
  set_tz(tz);
  return strcmp(_tzname[0], "PRV") != 0;
}

static struct zone_image image;

/* A file with the given counts; the arrays hold valid data of that size. */
static void counted(long timecnt, long typecnt, long charcnt) {
  static long times[400];
  static unsigned char idx[400];
  static struct zone_type types[300];
  static char chars[60];
  int i;
  for (i = 0; i < timecnt && i < 400; i++) {
    times[i] = 1000000L * i;
    idx[i] = 0;
  }
  for (i = 0; i < typecnt && i < 300; i++) {
    types[i].utoff = 3600;
    types[i].isdst = 0;
    types[i].abbrind = 0;
  }
  memset(chars, 0, sizeof chars);
  memcpy(chars, "ZZZ", 3);
  zone_build(&image, timecnt, typecnt, charcnt, times, idx,
             timecnt < 0 ? 0 : timecnt > 400 ? 400 : (int)timecnt, types,
             typecnt < 0 ? 0 : typecnt > 300 ? 300 : (int)typecnt, chars,
             charcnt < 0 ? 0 : charcnt > 60 ? 60 : (int)charcnt);
}

static void limits(void) {
  static const struct {
    const char *name;
    long timecnt, typecnt, charcnt;
    int cut; /* bytes removed from the end, or -1 to pad past 8192 */
    int ok;
  } cases[] = {
      {"smallest", 0, 1, 4, 0, 1},
      {"one byte short", 0, 1, 4, 1, 0},
      {"largest counts", 370, 256, 50, 0, 1},
      {"no types", 0, 0, 4, 0, 0},
      {"257 types", 0, 257, 4, 0, 0},
      {"371 transitions", 371, 1, 4, 0, 0},
      {"negative transitions", -1, 1, 4, 0, 0},
      {"51 characters", 0, 1, 51, 0, 0},
      {"negative characters", 0, 1, -1, 0, 0},
      {"no characters", 0, 1, 0, 0, 0},
      {"longer than 8192 bytes", 10, 2, 8, -1, 1},
      {"truncated arrays", 100, 3, 20, 30, 0},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].name);
    counted(cases[i].timecnt, cases[i].typecnt, cases[i].charcnt);
    if (cases[i].cut < 0) {
      memset(image.bytes + image.len, 0x55, 9000 - image.len);
      image.len = 9000;
    } else {
      image.len -= cases[i].cut;
    }
    install("Limits", image.bytes, image.len);
    CHECK_INT(cases[i].ok, loads(":Test/Limits"));
    if (cases[i].ok) CHECK_INT(-3600, _timezone);
  }
  test_case(NULL);
  /* A 43-byte file, and an empty one. */
  counted(0, 1, 4);
  install("Short", image.bytes, 43);
  CHECK(!loads(":Test/Short"));
  install("Short", image.bytes, 0);
  CHECK(!loads(":Test/Short"));
  CHECK(!loads(":Test/Missing"));

  /* Indices must lie inside their arrays. */
  counted(3, 2, 4);
  image.bytes[44 + 12 + 2] = 2; /* third transition's type: == typecnt */
  install("BadType", image.bytes, image.len);
  CHECK(!loads(":Test/BadType"));
  image.bytes[44 + 12 + 2] = 1;
  install("BadType", image.bytes, image.len);
  CHECK(loads(":Test/BadType"));
  counted(0, 2, 4);
  image.bytes[44 + 6 + 5] = 4; /* second type's abbreviation: == charcnt */
  install("BadAbbr", image.bytes, image.len);
  CHECK(!loads(":Test/BadAbbr"));
  image.bytes[44 + 6 + 5] = 3; /* the NUL after "ZZZ" */
  install("BadAbbr", image.bytes, image.len);
  CHECK(loads(":Test/BadAbbr"));
  CHECK_STR("   ", _tzname[0]); /* an empty name, padded */

  /* A name too long for the path fails; one that fits is read. */
  {
    static char name[1100];
    memset(name, 'a', sizeof name - 1);
    name[0] = ':';
    name[1100 - 1] = 0;
    CHECK(!loads(name));
  }
}

/* Absolute names and names with a '.' need the real user's read
   permission; plain relative names under the zone directory do not. */
static void access_check(void) {
  char tz[1400];
  counted(0, 1, 4);
  install("Plain", image.bytes, image.len);
  access_calls = 0;
  CHECK(loads(":Test/Plain"));
  CHECK_INT(0, access_calls);
  CHECK(loads(":Test/../Test/Plain"));
  CHECK_INT(1, access_calls);
  CHECK_INT(4, access_mode);
  sprintf(tz, ":%s/Plain", zone_dir);
  CHECK(loads(tz));
  CHECK_INT(2, access_calls);
  deny_access = 1;
  CHECK(!loads(tz));
  CHECK(!loads(":Test/../Test/Plain"));
  CHECK(loads(":Test/Plain"));
  deny_access = 0;
}

/* A New York-like zone: LMT first, then EST from the start of the range
   and the United States changes of 1970-2037. */
static int new_york(struct zone_image *z) {
  static long times[200];
  static unsigned char idx[200];
  static const struct zone_type types[] = {
      {-17762, 0, 0}, {-14400, 1, 4}, {-18000, 0, 8}};
  int n = 0;
  long y;
  times[n] = -2147483647L - 1;
  idx[n++] = 2;
  for (y = 1970; y <= 2037; y++) {
    int sm, sd, em = 10, ed = zone_sunday(y, 10, 5);
    if (y >= 2007) { sm = 3; sd = zone_sunday(y, 3, 2); em = 11; ed = zone_sunday(y, 11, 1); }
    else if (y >= 1987) { sm = 4; sd = zone_sunday(y, 4, 1); }
    else if (y == 1975) { sm = 2; sd = 23; }
    else if (y == 1974) { sm = 1; sd = 6; }
    else { sm = 4; sd = zone_sunday(y, 4, 5); }
    times[n] = days_from_civil(y, sm, sd) * 86400 + 7 * 3600;
    idx[n++] = 1;
    times[n] = days_from_civil(y, em, ed) * 86400 + 6 * 3600;
    idx[n++] = 2;
  }
  zone_build(z, n, 3, 12, times, idx, n, types, 3, "LMT\0EDT\0EST", 12);
  return n;
}

static const char *local_text(long t, int *isdst) {
  static char buf[32];
  time_t c = t;
  struct tm *r = localtime(&c);
  sprintf(buf, "%04d-%02d-%02d %02d:%02d:%02d", r->tm_year + 1900,
          r->tm_mon + 1, r->tm_mday, r->tm_hour, r->tm_min, r->tm_sec);
  *isdst = r->tm_isdst;
  return buf;
}

static const struct {
  long t;
  const char *before;
  int before_dst;
  const char *at;
  int at_dst;
} ny_edges[] = {
    {1710054000L, "2024-03-10 01:59:59", 0, "2024-03-10 03:00:00", 1},
    {1730613600L, "2024-11-03 01:59:59", 1, "2024-11-03 01:00:00", 0},
    {1143961200L, "2006-04-02 01:59:59", 0, "2006-04-02 03:00:00", 1},
    {941349600L, "1999-10-31 01:59:59", 1, "1999-10-31 01:00:00", 0},
    {126687600L, "1974-01-06 01:59:59", 0, "1974-01-06 03:00:00", 1},
    {2140668000L, "2037-11-01 01:59:59", 1, "2037-11-01 01:00:00", 0},
};

static void edges(const char *tz) {
  unsigned i;
  set_tz(tz);
  for (i = 0; i < sizeof ny_edges / sizeof ny_edges[0]; i++) {
    int dst;
    test_case(tz);
    CHECK_STR(ny_edges[i].before, local_text(ny_edges[i].t - 1, &dst));
    CHECK_INT(ny_edges[i].before_dst, dst);
    CHECK_STR(ny_edges[i].at, local_text(ny_edges[i].t, &dst));
    CHECK_INT(ny_edges[i].at_dst, dst);
    CHECK_STR(dst ? "EDT" : "EST", _tzname[dst]);
  }
  test_case(NULL);
}

static void zone_mktime(const char *tz) {
  static const struct {
    int year, mon, mday, hour, min, isdst;
    long t;
    int hour_after, isdst_after;
  } cases[] = {
      {2024, 7, 1, 12, 0, -1, 1719849600L, 12, 1},
      {2024, 7, 1, 12, 0, 0, 1719853200L, 13, 1},
      {2024, 7, 1, 12, 0, 1, 1719849600L, 12, 1},
      {2024, 1, 15, 12, 0, -1, 1705338000L, 12, 0},
      {2024, 11, 3, 1, 30, -1, 1730611800L, 1, 1}, /* the repeated hour */
      {2024, 11, 3, 2, 30, -1, 1730619000L, 2, 0},
      {2024, 3, 10, 3, 30, -1, 1710055800L, 3, 1},
      {1999, 7, 4, 0, 0, -1, 931060800L, 0, 1},
      {2037, 12, 31, 23, 59, -1, 2145934740L, 23, 0},
  };
  unsigned i;
  set_tz(tz);
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    struct tm t = tm_date(cases[i].year, cases[i].mon, cases[i].mday,
                       cases[i].hour, cases[i].min, cases[i].isdst);
    test_case(tz);
    CHECK_INT(cases[i].t, mktime(&t));
    CHECK_INT(cases[i].hour_after, t.tm_hour);
    CHECK_INT(cases[i].min, t.tm_min);
    CHECK_INT(cases[i].isdst_after, t.tm_isdst);
  }
  test_case(NULL);
}

static void zone_state(void) {
  time_t winter = 1705338000L, summer = 1719849600L, early = -2147483647L - 1;
  set_tz(":Test/NewYork");
  CHECK_STR("EST", _tzname[0]);
  CHECK_STR("EDT", _tzname[1]);
  CHECK_INT(1, _daylight);
  localtime(&winter);
  CHECK_INT(18000, _timezone);
  CHECK_INT(14400, _altzone);
  localtime(&summer);
  CHECK_STR("EDT", _tzname[1]);
  CHECK_INT(14400, _altzone);
  CHECK_INT(0, localtime(&early)->tm_isdst);
  CHECK_INT(15, localtime(&early)->tm_hour);
  /* A file that cannot be loaded keeps the names and offsets. */
  set_tz(":Test/Missing");
  CHECK_STR("EST", _tzname[0]);
  CHECK_INT(18000, _timezone);
}

/* The daylight-saving offset is the file's own even where no period of it
   has begun: that of its daylight-saving type, or the standard offset in
   a file without one; never one left by an earlier TZ. */
static void daylight_offset_own(void) {
  static const struct zone_type plain[] = {{3600, 0, 0}};
  time_t early = 86400; /* 0 would stand for the current time */
  struct tm m;
  zone_build(&image, 0, 1, 4, NULL, NULL, 0, plain, 1, "CET", 4);
  install("Plain", image.bytes, image.len);

  test_case("before the first period of a file with daylight-saving time");
  set_tz("JST-9");
  _putenv("TZ=:Test/NewYork");
  localtime(&early);
  CHECK_INT(18000, _timezone);
  CHECK_INT(14400, _altzone);
  set_tz("JST-9");
  _putenv("TZ=:Test/NewYork");
  m = tm_date(1970, 1, 15, 12, 0, 1);
  CHECK_INT(days_from_civil(1970, 1, 15) * 86400 + 16 * 3600, mktime(&m));

  test_case("a file without daylight-saving time");
  set_tz("JST-9");
  set_tz(":Test/Plain");
  CHECK_INT(0, _daylight);
  CHECK_INT(-3600, _timezone);
  CHECK_INT(-3600, _altzone);
  m = tm_date(2024, 7, 1, 12, 0, 1);
  CHECK_INT(1719831600L, mktime(&m));
  CHECK_INT(12, m.tm_hour);
  CHECK_INT(0, m.tm_isdst);
  test_case(NULL);
}

/* Transition times out of order, as a damaged file may have them: the walk
   stops at the first transition after the time, wherever later ones lie. */
static void unsorted(void) {
  static const long times[] = {1000, 500, 2000};
  static const unsigned char idx[] = {1, 0, 1};
  static const struct zone_type types[] = {{3600, 0, 0}, {7200, 0, 4}, {10800, 0, 8}};
  static const struct {
    long t;
    const char *name;
  } cases[] = {{700, "CCC"}, {999, "CCC"}, {1000, "AAA"}, {1500, "AAA"}, {3000, "BBB"}};
  unsigned i;
  zone_build(&image, 3, 3, 12, times, idx, 3, types, 3, "AAA\0BBB\0CCC", 12);
  install("Unsorted", image.bytes, image.len);
  set_tz(":Test/Unsorted");
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    time_t t = cases[i].t;
    test_case(cases[i].name);
    localtime(&t);
    CHECK_STR(cases[i].name, _tzname[0]);
  }
  test_case(NULL);
}

/* Every truncation and many corruptions of a real-sized file: the loader's
   checks hold and the conversions never crash. */
static void damaged(void) {
  struct zone_image good, bad;
  unsigned len, i;
  unsigned long seed = 12345;
  new_york(&good);
  for (len = 0; len < good.len; len += 7) {
    test_case("truncated");
    install("Damaged", good.bytes, len);
    CHECK(!loads(":Test/Damaged"));
  }
  for (i = 0; i < 300; i++) {
    time_t t;
    struct tm m;
    int k;
    bad = good;
    for (k = 0; k < 4; k++) {
      seed = seed * 1103515245UL + 12345UL;
      bad.bytes[(seed >> 8) % bad.len] ^= (unsigned char)(1u << (seed >> 4) % 8);
    }
    install("Damaged", bad.bytes, bad.len);
    set_tz(":Test/Damaged");
    t = (long)(seed * 2654435761UL);
    localtime(&t);
    m = tm_date(2024, 7, 1, 12, 0, -1);
    mktime(&m);
    CHECK(_tzname[0] != NULL && strlen(_tzname[0]) < 64);
  }
  test_case(NULL);
}

int main(void) {
  static char env_root[1100];
  CHECK(_getcwd(root, sizeof root - 32) != NULL);
  strcat(root, "/root");
  sprintf(env_root, "AMBER_ROOT=%s", root);
  _putenv(env_root);
  sprintf(zone_dir, "%s/usr/lib/locale/TZ/Test", root);
  {
    char p[1300];
    _mkdir(root, 0755);
    sprintf(p, "%s/usr", root); _mkdir(p, 0755);
    sprintf(p, "%s/usr/lib", root); _mkdir(p, 0755);
    sprintf(p, "%s/usr/lib/locale", root); _mkdir(p, 0755);
    sprintf(p, "%s/usr/lib/locale/TZ", root); _mkdir(p, 0755);
    _mkdir(zone_dir, 0755);
  }
  new_york(&image);
  install("NewYork", image.bytes, image.len);

  limits();
  access_check();
  zone_state();
  daylight_offset_own();
  edges(":Test/NewYork");
  zone_mktime(":Test/NewYork");
  edges(":America/New_York"); /* the machine's file, through the mapping */
  zone_mktime(":America/New_York");
  unsorted();
  damaged();
  return test_end();
}
