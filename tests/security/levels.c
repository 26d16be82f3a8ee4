/* Security levels on one database built by amber-mklevels: level text to
   identifiers (aliases, classifications, category lists in any order, ALL),
   identifiers back to text in both forms, buffer sizing and validity. */
// build-flags: -fno-builtin
#include "harness.h"
#include "level_db.h"
#include <errno.h>
#include <mac.h>

#define NAME30 "abcdefghijklmnopqrstuvwxyz0123"
#define NAME31 NAME30 "4"

static const char description[] =
    "classification 1 unclassified\n"
    "classification 2 secret\n"
    "classification 3 topsecret\n"
    "classification 4 lonely   # only level 11 has it\n"
    "category 1 nato\n"
    "category 2 crypto\n"
    "category 32 edge32\n"
    "category 33 edge33\n"
    "category 64 finance\n"
    "category 1024 last\n"
    "category 1025 beyond     # in the file, but past the last category\n"
    "alias 1 public\n"
    "alias 2 topsecret        # an alias that is also a classification\n"
    "alias 3 secret           # names an inactive level\n"
    "alias 5 ghost            # names no level\n"
    "alias 11 a-b             # in the file, but never a valid name\n"
    "alias 12 " NAME31 "\n"
    "alias 13 " NAME30 "\n"
    "level 1 active unclassified\n"
    "level 2 active secret:nato,crypto\n"
    "level 3 inactive secret:finance\n"
    "level 4 active secret:ALL\n"
    "level 6 active topsecret:last,edge33,edge32,nato\n"
    "level 8 code:X secret:crypto\n"
    "level 9 active secret\n"
    "level 10 active secret:finance\n"
    "level 11 active lonely\n"
    "level 12 active topsecret:crypto\n"
    "level 13 active topsecret:finance\n";

static void text_to_identifier(void) {
  static const struct {
    const char *text;
    int result; /* -1: fails with EINVAL */
  } cases[] = {
      {"public", 1},
      {"topsecret", 2},     /* the alias wins over the classification */
      {"secret", 9},        /* inactive alias, then the classification alone */
      {"ghost", -1},        /* alias of no level, and no classification */
      {"unclassified", 1},
      {"lonely", 11},
      {"secret:nato,crypto", 2},
      {"secret:crypto,nato", 2},
      {"secret:finance", 10}, /* the inactive record 3 is passed over */
      {"secret:ALL", 4},
      {"topsecret:nato,edge32,edge33,last", 6},
      {"topsecret:last,edge33,nato,edge32", 6},
      {NAME30, 13},
      {NAME31, -1},         /* too long for an alias or a classification */
      {"a-b", -1},
      {"secret:crypto", -1}, /* its only record has status X */
      {"secret:nato", -1},   /* no record has this level */
      {"lonely:ALL", -1},
      {"secret:nato,nato", -1},
      {"secret:nato,,crypto", -1},
      {"secret:nato,", -1},
      {"secret:,nato", -1},
      {"secret:", -1},
      {"secret:ALL,nato", -1},
      {"secret:all", -1},
      {"secret:bogus", -1},
      {"secret:beyond", -1},
      {"secret:nato:crypto", -1},
      {"secret:9nato", -1},
      {"secret:na-to", -1},
      {"secret:" NAME31, -1},
      {"9secret", -1},
      {"sec-ret", -1},
      {"SECRET", -1},
      {"secret ", -1},
      {" secret", -1},
      {"", -1},
      {":nato", -1},
      {"bogus:nato", -1},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    level_t lid = 777;
    int rc;
    test_case(cases[i].text);
    errno = 99;
    rc = lvlin(cases[i].text, &lid);
    if (cases[i].result > 0) {
      CHECK_INT(0, rc);
      CHECK_INT(0, errno);
      CHECK_INT(cases[i].result, lid);
    } else {
      CHECK_INT(-1, rc);
      CHECK_INT(EINVAL, errno);
      CHECK_INT(777, lid);
    }
  }
  test_case(0);
}

struct out_case {
  level_t lid;
  int format;
  int result; /* -1: fails with EINVAL */
  const char *text;
};

static const struct out_case out_cases[] = {
    {1, LVL_FULL, 0, "unclassified"},
    {1, LVL_ALIAS, 0, "public"},
    {2, LVL_FULL, 0, "secret:nato,crypto"},
    {2, LVL_ALIAS, 0, "topsecret"},
    {4, LVL_FULL, 0, "secret:ALL"},
    {6, LVL_FULL, 0, "topsecret:nato,edge32,edge33,last"},
    {9, LVL_FULL, 0, "secret"},
    {9, LVL_ALIAS, 0, "9"},  /* active without an alias */
    {10, LVL_FULL, 0, "secret:finance"},
    {10, LVL_ALIAS, 0, "10"},
    {13, LVL_ALIAS, 0, NAME30},
    {3, LVL_FULL, 1, "3"},   /* inactive: its identifier, though it has an alias */
    {3, LVL_ALIAS, 1, "3"},
    {8, LVL_FULL, 1, "8"},   /* status X: defined, not active */
    {8, LVL_ALIAS, 1, "8"},
    {0, LVL_FULL, -1, 0},
    {5, LVL_ALIAS, -1, 0},   /* a record with status 0 */
    {7, LVL_FULL, -1, 0},
    {14, LVL_FULL, -1, 0},   /* beyond the end of the database */
    {100000, LVL_ALIAS, -1, 0},
    {1, 0, -1, 0},
    {1, 3, -1, 0},
    {3, -1, -1, 0},
    {5, 3, -1, 0},
};

static void identifier_to_text(void) {
  unsigned i;
  for (i = 0; i < sizeof out_cases / sizeof out_cases[0]; i++) {
    const struct out_case *c = &out_cases[i];
    char buf[64];
    int rc;
    memset(buf, '#', sizeof buf);
    test_case(c->text ? c->text : "fails");
    errno = 99;
    rc = lvlout(&c->lid, buf, sizeof buf, c->format);
    CHECK_INT(c->result, rc);
    if (c->result >= 0) {
      CHECK_INT(0, errno);
      CHECK_STR(c->text, buf);
    } else {
      CHECK_INT(EINVAL, errno);
      CHECK_INT('#', buf[0]);
    }
  }
  test_case(0);
}

/* Every active level's text reads back as the same identifier. */
static void round_trips(void) {
  unsigned i;
  for (i = 0; i < sizeof out_cases / sizeof out_cases[0]; i++) {
    const struct out_case *c = &out_cases[i];
    level_t lid = 0;
    if (c->result != 0 || (c->text[0] >= '0' && c->text[0] <= '9')) continue;
    test_case(c->text);
    CHECK_INT(0, lvlin(c->text, &lid));
    CHECK_INT(c->lid, lid);
  }
  test_case(0);
}

/* Size 0 asks for the size; one byte short is ENOSPC and copies nothing. */
static void buffer_sizes(void) {
  static const struct {
    level_t lid;
    int format;
    const char *text;
    int result;
  } cases[] = {
      {2, LVL_FULL, "secret:nato,crypto", 0},
      {1, LVL_ALIAS, "public", 0},
      {9, LVL_ALIAS, "9", 0},
      {3, LVL_FULL, "3", 1},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    const int need = (int)strlen(cases[i].text) + 1;
    char buf[64];
    test_case(cases[i].text);
    memset(buf, '#', sizeof buf);
    errno = 99;
    CHECK_INT(need, lvlout(&cases[i].lid, buf, 0, cases[i].format));
    CHECK_INT(0, errno);
    CHECK_INT('#', buf[0]);
    CHECK_INT(-1, lvlout(&cases[i].lid, buf, need - 1, cases[i].format));
    CHECK_INT(ENOSPC, errno);
    CHECK_INT('#', buf[0]);
    CHECK_INT(-1, lvlout(&cases[i].lid, buf, -5, cases[i].format));
    CHECK_INT(ENOSPC, errno);
    errno = 99;
    CHECK_INT(cases[i].result, lvlout(&cases[i].lid, buf, need, cases[i].format));
    CHECK_INT(0, errno);
    CHECK_MEM(cases[i].text, need, buf, need);
    CHECK_INT('#', buf[need]);
  }
  test_case(0);
}

static void validity(void) {
  static const struct {
    level_t lid;
    int result;
  } cases[] = {
      {1, 0}, {4, 0}, {13, 0}, {3, 1}, {8, -1}, {5, -1}, {0, -1}, {14, -1},
      {1000000, -1},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].result == 0 ? "active" : cases[i].result == 1 ? "inactive" : "invalid");
    errno = 99;
    CHECK_INT(cases[i].result, lvlvalid(&cases[i].lid));
    CHECK_INT(cases[i].result < 0 ? EINVAL : 99, errno);
  }
  test_case(0);
}

int main(void) {
  level_db_install();
  level_db_build(description);
  text_to_identifier();
  identifier_to_text();
  round_trips();
  buffer_sizes();
  validity();
  return test_end();
}
