/* The level files themselves: the records amber-mklevels writes, files
   that are missing (EACCES, whatever the open said), records cut short by
   the end of a file, names that fill their 32 bytes, identifiers whose
   offsets lie beyond any file, and a full form far larger than the first
   512-byte buffer. */
// build-flags: -fno-builtin
#include "harness.h"
#include "level_db.h"
#include <errno.h>
#include <mac.h>
#include <stdio.h>

static const char description[] =
    "classification 1 public\n"
    "classification 2 secret\n"
    "category 1 nato\n"
    "category 33 crypto\n"
    "category 1024 last\n"
    "alias 1 everyone\n"
    "alias 2 spy\n"
    "level 1 active public\n"
    "level 2 active secret:last,nato,crypto\n"
    "level 3 active secret:ALL\n";

static int read_file(const char *path, unsigned char *buf, int size) {
  int fd = _open(path, O_RDONLY), n;
  if (fd < 0) return -1;
  n = _read(fd, buf, size);
  _close(fd);
  return n;
}

static unsigned le16(const unsigned char *p) { return p[0] | p[1] << 8; }
static unsigned long le32(const unsigned char *p) {
  return p[0] | p[1] << 8 | p[2] << 16 | (unsigned long)p[3] << 24;
}

/* The bytes the tool writes, read without the library. */
static void tool_layout(void) {
  static unsigned char bytes[40000];
  static const unsigned char zero[200];
  const unsigned char *r;
  unsigned i;
  level_db_build(description);

  test_case("name file records");
  CHECK_INT(3 * 32, read_file(LEVEL_DIR "/ltf.class", bytes, sizeof bytes));
  CHECK_MEM(zero, 32, bytes, 32);
  CHECK_MEM("public\0\0", 8, bytes + 32, 8);
  CHECK_MEM("secret\0\0", 8, bytes + 64, 8);
  CHECK_INT(1025 * 32, read_file(LEVEL_DIR "/ltf.cat", bytes, sizeof bytes));
  CHECK_MEM("crypto\0", 7, bytes + 33 * 32, 7);
  CHECK_MEM(zero, 32, bytes + 2 * 32, 32);
  CHECK_MEM("last\0", 5, bytes + 1024 * 32, 5);

  test_case("level records");
  CHECK_INT(4 * 200, read_file(LEVEL_DIR "/lid.internal", bytes, sizeof bytes));
  CHECK_MEM(zero, 200, bytes, 200);
  r = bytes + 200;
  CHECK_MEM(zero, 128, r, 128);
  CHECK_INT(1, le16(r + 128));
  CHECK_INT('A', r[130]);
  CHECK_MEM(zero, 69, r + 131, 69);
  r = bytes + 400; /* categories 1, 33, 1024: groups 1, 2 and 32 */
  CHECK_INT(0x80000000UL, le32(r));
  CHECK_INT(0x80000000UL, le32(r + 4));
  CHECK_INT(0x00000001UL, le32(r + 8));
  CHECK_MEM(zero, 116, r + 12, 116);
  CHECK_INT(2, le16(r + 128));
  CHECK_INT(1, le16(r + 132));
  CHECK_INT(2, le16(r + 134));
  CHECK_INT(32, le16(r + 136));
  CHECK_MEM(zero, 62, r + 138, 62);
  r = bytes + 600;
  for (i = 0; i < 32; i++) {
    CHECK_INT(0xffffffffUL, le32(r + 4 * i));
    CHECK_INT(i + 1, le16(r + 132 + 2 * i));
  }
  CHECK_INT(0, le16(r + 196));
  test_case(0);
}

/* Each file removed in turn: every call that needs it fails with EACCES,
   and calls that do not need it still work. */
static void missing_files(void) {
  static const struct {
    const char *file;
    const char *text; /* for lvlin, or null */
    level_t lid;      /* for lvlout and lvlvalid when text is null */
    int format;       /* 0: lvlvalid */
    int denied;
  } cases[] = {
      {"ltf.alias", "everyone", 0, 0, 1},
      {"ltf.alias", "public", 0, 0, 1}, /* tried as an alias first */
      {"ltf.alias", "secret:ALL", 0, 0, 0},
      {"ltf.alias", 0, 1, LVL_ALIAS, 1},
      {"ltf.alias", 0, 1, LVL_FULL, 0},
      {"ltf.class", "secret:nato", 0, 0, 1},
      {"ltf.class", "spy", 0, 0, 0},
      {"ltf.class", 0, 2, LVL_FULL, 1},
      {"ltf.class", 0, 2, LVL_ALIAS, 0},
      {"ltf.cat", "secret:nato,crypto,last", 0, 0, 1},
      {"ltf.cat", "secret:ALL", 0, 0, 0},
      {"ltf.cat", 0, 2, LVL_FULL, 1},
      {"ltf.cat", 0, 3, LVL_FULL, 0},
      {"lid.internal", "everyone", 0, 0, 1},
      {"lid.internal", "secret:ALL", 0, 0, 1},
      {"lid.internal", 0, 1, LVL_ALIAS, 1},
      {"lid.internal", 0, 1, 0, 1},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char path[128], buf[64], name[64];
    int rc;
    strcpy(name, cases[i].file);
    strcat(name, cases[i].text ? ": lvlin " : cases[i].format ? ": lvlout" : ": lvlvalid");
    if (cases[i].text) strcat(name, cases[i].text);
    test_case(name);
    level_db_build(description);
    strcpy(path, LEVEL_DIR "/");
    strcat(path, cases[i].file);
    CHECK_INT(0, _unlink(path));
    errno = 99;
    if (cases[i].text) {
      level_t lid;
      rc = lvlin(cases[i].text, &lid);
    } else if (cases[i].format) {
      rc = lvlout(&cases[i].lid, buf, sizeof buf, cases[i].format);
    } else {
      rc = lvlvalid(&cases[i].lid);
    }
    CHECK_INT(cases[i].denied ? -1 : 0, rc);
    CHECK_INT(cases[i].denied ? EACCES : cases[i].format || cases[i].text ? 0 : 99, errno);
  }
  test_case(0);
}

/* A record that the end of its file cuts short is no record. */
static void short_records(void) {
  level_t lid = 0, three = 3, two = 2;
  char buf[64];
  level_db_build(description);
  level_db_truncate(LEVEL_DIR "/lid.internal", 3 * 200 + 199);
  test_case("level database cut inside record 3");
  CHECK_INT(-1, lvlvalid(&three));
  CHECK_INT(EINVAL, errno);
  CHECK_INT(-1, lvlout(&three, buf, sizeof buf, LVL_FULL));
  CHECK_INT(EINVAL, errno);
  CHECK_INT(-1, lvlin("secret:ALL", &lid));
  CHECK_INT(EINVAL, errno);
  CHECK_INT(0, lvlin("secret:crypto,last,nato", &lid));
  CHECK_INT(2, lid);

  test_case("category file cut inside the last record");
  level_db_build(description);
  level_db_truncate(LEVEL_DIR "/ltf.cat", 1024 * 32 + 3);
  CHECK_INT(-1, lvlin("secret:nato,crypto,last", &lid));
  CHECK_INT(EINVAL, errno);
  CHECK_INT(-1, lvlout(&two, buf, sizeof buf, LVL_FULL));
  CHECK_INT(EINVAL, errno);

  test_case("alias file cut inside record 2");
  level_db_build(description);
  level_db_truncate(LEVEL_DIR "/ltf.alias", 2 * 32 + 31);
  CHECK_INT(-1, lvlin("spy", &lid));
  CHECK_INT(EINVAL, errno);
  CHECK_INT(0, lvlout(&two, buf, sizeof buf, LVL_ALIAS));
  CHECK_STR("2", buf);
  test_case(0);
}

/* Names of 32 bytes have no NUL; the neighbouring record is not part of
   them. Names of 31 bytes can be printed but never looked up. */
#define C32 "cccccccccccccccccccccccccccccccc"
#define K32 "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"
#define A32 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
#define N31 "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
static void full_records(void) {
  static const struct {
    level_t lid;
    int format;
    const char *text;
  } cases[] = {
      {1, LVL_FULL, C32},
      {1, LVL_ALIAS, A32},
      {2, LVL_FULL, C32 ":" K32 ",zz"},
      {3, LVL_FULL, N31 ":" N31},
  };
  unsigned i;
  level_t lid = 0;
  level_db_build("classification 1 " C32 "\n"
                 "classification 2 zz\n"
                 "classification 3 " N31 "\n"
                 "category 1 " K32 "\n"
                 "category 2 zz\n"
                 "category 3 " N31 "\n"
                 "alias 1 " A32 "\n"
                 "alias 2 zz\n"
                 "level 1 active 1\n"
                 "level 2 active 1:1,2\n"
                 "level 3 active 3:3\n");
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    char buf[128];
    test_case(cases[i].text);
    CHECK_INT((int)strlen(cases[i].text) + 1, lvlout(&cases[i].lid, buf, 0, cases[i].format));
    CHECK_INT(0, lvlout(&cases[i].lid, buf, sizeof buf, cases[i].format));
    CHECK_STR(cases[i].text, buf);
  }
  test_case("31 characters are never looked up");
  CHECK_INT(-1, lvlin(N31, &lid));
  CHECK_INT(EINVAL, errno);
  CHECK_INT(0, lvlin("zz", &lid));
  CHECK_INT(2, lid);
  test_case(0);
}

/* Records at 200 * identifier: offsets past 2^31 - 1 are in no file, and
   must not wrap around to a record that exists (2^29 + 1 would wrap to
   record 1). */
static void far_identifiers(void) {
  static const level_t lids[] = {
      536870913UL, 10737419UL, 0x80000000UL, 0x80000001UL, 0xffffffffUL,
  };
  unsigned i;
  level_db_build(description);
  for (i = 0; i < sizeof lids / sizeof lids[0]; i++) {
    char buf[64];
    test_case("far identifier");
    CHECK_INT(-1, lvlvalid(&lids[i]));
    CHECK_INT(EINVAL, errno);
    CHECK_INT(-1, lvlout(&lids[i], buf, sizeof buf, LVL_ALIAS));
    CHECK_INT(EINVAL, errno);
  }
  test_case(0);
}

/* 1023 categories of 30 characters: the full form grows well past 512
   bytes, and a short one afterwards still comes out right. */
static void long_full_form(void) {
  static char desc[80000], expected[40000], buf[40000];
  char *d = desc, *e = expected;
  level_t big = 1, small = 2, lid = 0;
  int c;
  d += sprintf(d, "classification 1 public\nlevel 2 active public:7\n");
  for (c = 1; c <= 1024; c++)
    d += sprintf(d, "category %d category_with_a_long_name_%04d\n", c, c);
  d += sprintf(d, "level 1 active public:");
  e += sprintf(e, "public");
  for (c = 1024; c >= 1; c--)
    if (c != 500) d += sprintf(d, "%d%s", c, c > 1 ? "," : "\n");
  for (c = 1; c <= 1024; c++)
    if (c != 500) e += sprintf(e, "%c%s%04d", c == 1 ? ':' : ',', "category_with_a_long_name_", c);
  level_db_build(desc);
  test_case("1023 categories");
  CHECK_INT(e - expected + 1, lvlout(&big, buf, 0, LVL_FULL));
  CHECK_INT(0, lvlout(&big, buf, sizeof buf, LVL_FULL));
  CHECK_STR(expected, buf);
  CHECK_INT(0, lvlin(expected, &lid));
  CHECK_INT(1, lid);
  test_case("then one");
  CHECK_INT(0, lvlout(&small, buf, sizeof buf, LVL_FULL));
  CHECK_STR("public:category_with_a_long_name_0007", buf);
  test_case(0);
}

int main(void) {
  level_db_install();
  tool_layout();
  missing_files();
  short_records();
  full_records();
  far_identifiers();
  long_full_form();
  return test_end();
}
