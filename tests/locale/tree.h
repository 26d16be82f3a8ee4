/* A locale tree in the test's scratch directory with the system root
   pointed at it, for localeconv and nl_langinfo. Call tree_install()
   before anything uses an absolute path.

   Locales (only the files each test needs):
     grp      LC_NUMERIC ",." and grouping 3, 4; LC_MONETARY with "kr" before
              the amount and every field set
     two      LC_NUMERIC of two bytes ";:" (no grouping)
     krpost   LC_MONETARY with "kr" after the amount
     nosym    LC_MONETARY with "kr" and p_cs_precedes 127
     emptysym LC_MONETARY with an empty currency symbol before the amount
     longsym  LC_MONETARY with a currency symbol of 200 bytes before the amount
     badoff   LC_MONETARY whose currency offset points past its data
     short    LC_MONETARY of 20 bytes
     gone     LC_NUMERIC "!?" and LC_MONETARY, for the test to delete
     names    every category: an LC_TIME of empty names, and an Xopen_info
              catalogue with a time format, "oui", "non", and a date format
              that reads as the not-found text
     timeonly LC_TIME of empty names and no catalogues */
#include <ctype.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fixture_files.h"

/* The seven monetary strings and the eight char fields of an image. */
struct money {
  const char *s[7];
  signed char c[8];
};

/* An LC_MONETARY file: the 48-byte image, the strings after it. A
   `bad_offset` replaces the currency symbol's offset. */
static void tree_monetary(const char *path, const struct money *m, int bad_offset) {
  unsigned char file[512];
  unsigned at = 0, i;
  memset(file, 0, 48);
  for (i = 0; i < 7; i++) {
    unsigned n = test_len(m->s[i]) + 1;
    unsigned off = i == 1 && bad_offset ? (unsigned)bad_offset : at;
    memcpy(file + 12 + 4 * i, &off, 4);
    memcpy(file + 48 + at, m->s[i], n);
    at += n;
  }
  memcpy(file + 40, m->c, 8);
  fixture_write(path, file, 48 + at);
}

static const struct money kr_before = {
    {"SEK ", "kr", ",", " ", "\3", "+", "-"}, {2, 2, 1, 1, 1, 0, 1, 4}};
static const struct money kr_after = {
    {"SEK ", "kr", ",", ".", "\3\3", "", "-"}, {2, 2, 0, 1, 0, 1, 1, 1}};
static const struct money kr_unplaced = {
    {"SEK ", "kr", "", "", "", "", ""}, {127, 127, 127, 127, 127, 127, 127, 127}};
static const struct money no_symbol = {
    {"", "", "", "", "", "", ""}, {2, 2, 1, 0, 1, 0, 1, 1}};

static char long_symbol[201];
static struct money long_money = {{"", long_symbol, "", "", "", "", ""},
                                  {2, 2, 1, 0, 1, 0, 1, 1}};

static void tree_dir(const char *path) { _mkdir(path, 0755); }

static void tree_install(void) {
  static char var[1100] = "AMBER_ROOT=";
  static const char *const locales[] = {"grp", "two", "krpost", "nosym", "emptysym",
                                        "longsym", "badoff", "short", "gone", "names",
                                        "timeonly"};
  char empty_names[43];
  unsigned i;
  if (!_getcwd(var + 11, 1000)) _exit(2);
  strcat(var, "/root");
  if (_putenv(var) != 0) _exit(2);
  tree_dir("root");
  if (_chdir("root") != 0) _exit(2);
  tree_dir("usr");
  tree_dir("usr/lib");
  tree_dir("usr/lib/locale");
  if (_chdir("usr/lib/locale") != 0) _exit(2);
  for (i = 0; i < sizeof locales / sizeof locales[0]; i++) tree_dir(locales[i]);

  fixture_write("grp/LC_NUMERIC", ",.\3\4", 4);
  tree_monetary("grp/LC_MONETARY", &kr_before, 0);
  fixture_write("two/LC_NUMERIC", ";:", 2);
  tree_monetary("krpost/LC_MONETARY", &kr_after, 0);
  tree_monetary("nosym/LC_MONETARY", &kr_unplaced, 0);
  tree_monetary("emptysym/LC_MONETARY", &no_symbol, 0);
  memset(long_symbol, 'k', 200);
  tree_monetary("longsym/LC_MONETARY", &long_money, 0);
  tree_monetary("badoff/LC_MONETARY", &kr_after, 200);
  fixture_write("short/LC_MONETARY", "0123456789abcdefghij", 20);
  fixture_write("gone/LC_NUMERIC", "!?\5", 3);
  tree_monetary("gone/LC_MONETARY", &kr_after, 0);

  fixture_write("names/LC_CTYPE", __ctype, 521);
  fixture_write("names/LC_NUMERIC", ".", 2);
  memset(empty_names, '\n', sizeof empty_names);
  fixture_write("names/LC_TIME", empty_names, sizeof empty_names);
  fixture_write("timeonly/LC_TIME", empty_names, sizeof empty_names);
  fixture_write("names/LC_COLLATE", "", 0);
  tree_monetary("names/LC_MONETARY", &kr_unplaced, 0);
  tree_dir("names/LC_MESSAGES");
  {
    static const char catalogue[] =
        "1 %Hh%M\n2 Message not found!!\\n\n4 oui\n5 non\n";
    fixture_write("names/LC_MESSAGES/Xopen_info", catalogue, sizeof catalogue - 1);
  }
  if (_chdir("../../../..") != 0) _exit(2);
}
