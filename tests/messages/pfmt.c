/* Labelled messages on a stream: label, separator, severity word and the
   catalogue text, with the format prefix resolved through a fixture
   catalogue; added severities; the label's limit; failing streams. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <stdarg.h>
#include <locale.h>
#include <pfmt.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "scratch_root.h"

// pfmt prints to the file "out", which is emptied before a case and read back after it, and the
// returned count is compared with the length of the text. The groups share process-wide state: the
// label, the message locale and the table of added severities. So the order in main matters:
// printing() needs the untranslated words, lookup() switches the locale and puts it back, and
// severities() expects to start with an empty table.
static FILE *out;
static char got[2048];

/* Empties the capture file. */
static void capture(void) { out = freopen("out", "w+", out); }
static const char *captured(void) {
  // The file is read back by name, so the stream's buffer has to reach it first.
  fflush(out);
  scratch_read("out", got, sizeof got);
  return got;
}

// A fixture line is a message number followed by its text. In kvlibc, number 3 is the separator,
// with its blanks escaped, 74 the word for ERROR and 73 the one for TO FIX. There is no entry for
// INFO, so that word must stay as it is. The names of 13 and 14 letters lie on either side of the
// length limit for a catalogue name.
static void catalogues(void) {
  _mkdir("root/usr/lib/locale/xx", 0755);
  _mkdir("root/usr/lib/locale/xx/LC_MESSAGES", 0755);
  fixture_text("root/usr/lib/locale/xx/LC_MESSAGES/tcat",
               "0 zero text\\n\n5 five %d\\n\n");
  fixture_text("root/usr/lib/locale/xx/LC_MESSAGES/abcdefghijklm", "5 thirteen\\n\n");
  fixture_text("root/usr/lib/locale/xx/LC_MESSAGES/abcdefghijklmn", "5 fourteen\\n\n");
  fixture_text("root/usr/lib/locale/xx/LC_MESSAGES/kvlibc",
               "1 Option interdite -- %c\\n\n3 \\ -\\ \n74 ERREUR\n73 A CORRIGER\n");
}

// Runs before any locale is set, so the text after the second colon of the format is what gets
// printed. Formats without a conversion simply ignore the extra argument.
static void printing(void) {
  static const struct {
    const char *name, *label;
    long flags;
    const char *format;
    int arg;
    const char *expect;
  } cases[] = {
      {"label, error, catalogue default", "UX:test", MM_ERROR,
       "kvlibc:1:Illegal option -- %c\n", 'x', "UX:test: ERROR: Illegal option -- x\n"},
      {"no label", NULL, MM_ERROR, "kvlibc:1:Illegal option -- %c\n", 'x',
       "ERROR: Illegal option -- x\n"},
      {"MM_NOSTD drops label and severity", "UX:test", MM_NOSTD | MM_WARNING,
       "kvlibc:1:Illegal option -- %c\n", 'y', "Illegal option -- y\n"},
      {"MM_ACTION whatever the severity", "UX:test", MM_ACTION | MM_HALT,
       "x:9:check %d\n", 7, "UX:test: TO FIX: check 7\n"},
      {"halt", "L", MM_HALT, "x:1:t\n", 0, "L: HALT: t\n"},
      {"warning", "L", MM_WARNING, "x:1:t\n", 0, "L: WARNING: t\n"},
      {"info", "L", MM_INFO, "x:1:t\n", 0, "L: INFO: t\n"},
      {"severity 4 is numbered", "L", 4, "x:1:t\n", 0, "L: SEV = 4: t\n"},
      {"severity 200 without a word", "L", 200, "x:1:t\n", 0, "L: SEV = 200: t\n"},
      {"other flag bits are not examined", "L", 0x10000 | MM_INFO, "x:1:t\n", 0,
       "L: INFO: t\n"},
      {"MM_NOGET prints the format unchanged", NULL, MM_NOGET | MM_NOSTD,
       "tcat:5:default %d\n", 3, "tcat:5:default 3\n"},
      {"no colon: no body", NULL, MM_NOSTD, "hello %d\n", 1, ""},
      {"no colon with MM_NOGET", NULL, MM_NOSTD | MM_NOGET, "hello %d\n", 1, "hello 1\n"},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    const char *text;
    test_case(cases[i].name);
    setlabel(cases[i].label);
    capture();
    CHECK_INT(strlen(cases[i].expect),
              pfmt(out, cases[i].flags, cases[i].format, cases[i].arg));
    text = captured();
    CHECK_STR(cases[i].expect, text);
  }
  test_case(NULL);
}

/* The prefix: catalogue name, number, default; translations of the body,
   the separator and the severity words. */
static void lookup(void) {
  // The character that ends the name or the number is dropped whatever it is, and the default
  // starts right after it. So "5x:rest" loses the x and prints ":rest", and the 14-letter name
  // loses its last letter and prints ":5:dflt". An empty number is valid and finds message 0.
  static const struct {
    const char *name;
    const char *format;
    const char *expect;
  } cases[] = {
      {"translated body", "tcat:5:default %d\n", "five 2\n"},
      {"absent number gives the default", "tcat:6:default %d\n", "default 2\n"},
      {"empty number asks for message 0", "tcat::default\n", "zero text\n"},
      {"a letter after the number asks for -1", "tcat:5x:rest %d\n", ":rest 2\n"},
      {"13-character catalogue name", "abcdefghijklm:5:dflt\n", "thirteen\n"},
      {"14-character name asks for -1", "abcdefghijklmn:5:dflt\n", ":5:dflt\n"},
      {"unknown catalogue", "nosuch:5:fallback %d\n", "fallback 2\n"},
  };
  unsigned i;
  CHECK_STR("xx", setlocale(LC_MESSAGES, "xx"));
  setlabel(NULL);
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].name);
    capture();
    CHECK_INT(strlen(cases[i].expect), pfmt(out, MM_NOSTD, cases[i].format, 2));
    CHECK_STR(cases[i].expect, captured());
  }
  test_case("separator and severity words from kvlibc");
  setlabel("UX:t");
  capture();
  // The count is in translated characters: label 4, separator 3, ERREUR 6, separator 3, body with
  // newline 22, together 38.
  CHECK_INT(38, pfmt(out, MM_ERROR, "kvlibc:1:Illegal option -- %c\n", 'z'));
  CHECK_STR("UX:t - ERREUR - Option interdite -- z\n", captured());
  capture();
  pfmt(out, MM_ACTION, "x:1:t\n");
  CHECK_STR("UX:t - A CORRIGER - t\n", captured());
  capture();
  pfmt(out, MM_INFO, "x:1:t\n");
  CHECK_STR("UX:t - INFO - t\n", captured());
  // severities() expects ": " as separator and the untranslated words, so the locale must be back
  // at "C" by then.
  CHECK_STR("C", setlocale(LC_MESSAGES, "C"));
  setlabel(NULL);
}

// The library allocates through the pointers _libc_malloc and _libc_realloc; these two keep the
// real functions while the failing ones below stand in.
static void *(*real_malloc)(size_t);
static void *(*real_realloc)(void *, size_t);
static void *no_memory(size_t n) { (void)n; errno = ENOMEM; return NULL; }
static void *no_more_memory(void *p, size_t n) { (void)p; (void)n; errno = ENOMEM; return NULL; }

// __pfmt_nsev counts table entries, not words in use. Removing a word sets the entry's severity to
// 0 and keeps the entry, and the next new number takes it over before the table grows.
static void severities(void) {
  test_case("reserved numbers");
  CHECK_INT(-1, addsev(4, "FOUR"));
  CHECK_INT(-1, addsev(0, "ZERO"));
  CHECK_INT(-1, addsev(-3, "NEG"));
  CHECK_INT(0, __pfmt_nsev);

  test_case("removing a word never added");
  // Removing an unknown number succeeds and must not create an entry.
  CHECK_INT(0, addsev(9, NULL));
  CHECK_INT(0, __pfmt_nsev);

  test_case("an added word prints with the number");
  // The word is itself a format and receives the severity number, so 9 prints as "NOTE(9)": 7
  // characters, separator 2, text 5, together 14.
  CHECK_INT(0, addsev(9, "NOTE(%d)"));
  CHECK_INT(1, __pfmt_nsev);
  capture();
  CHECK_INT(14, pfmt(out, 9, "x:1:text\n"));
  CHECK_STR("NOTE(9): text\n", captured());

  test_case("changing a word");
  CHECK_INT(0, addsev(9, "REMARK"));
  CHECK_INT(1, __pfmt_nsev);
  capture();
  pfmt(out, 9, "x:1:t\n");
  CHECK_STR("REMARK: t\n", captured());

  test_case("a removed entry is reused");
  CHECK_INT(0, addsev(9, NULL));
  CHECK_INT(0, __pfmt_sev_tab[0].severity);
  capture();
  pfmt(out, 9, "x:1:t\n");
  CHECK_STR("SEV = 9: t\n", captured());
  // Severity 10 lands in the entry that 9 gave up, so the count stays at 1. Severity 11 finds no
  // free entry and raises it to 2.
  CHECK_INT(0, addsev(10, "TEN"));
  CHECK_INT(1, __pfmt_nsev);
  CHECK_INT(10, __pfmt_sev_tab[0].severity);
  CHECK_INT(0, addsev(11, "ELEVEN"));
  CHECK_INT(2, __pfmt_nsev);
  capture();
  pfmt(out, 10, "x:1:t\n");
  pfmt(out, 11, "x:1:t\n");
  CHECK_STR("TEN: t\nELEVEN: t\n", captured());

  test_case("allocation failures change nothing");
  real_malloc = _libc_malloc;
  real_realloc = _libc_realloc;
  _libc_malloc = no_memory;
  _libc_realloc = no_more_memory;
  // Both slots are in use, so 12 needs a larger table. The failure must leave the count at 2.
  CHECK_INT(-1, addsev(12, "TWELVE"));
  CHECK_INT(2, __pfmt_nsev);
  // Replacing a word must not give up the old one before the new one is stored: "TEN" is still
  // there after the failure.
  CHECK_INT(-1, addsev(10, "a longer word for ten"));
  _libc_malloc = real_malloc;
  _libc_realloc = real_realloc;
  CHECK_INT(10, __pfmt_sev_tab[0].severity);
  CHECK_STR("TEN", __pfmt_sev_tab[0].string);
  capture();
  pfmt(out, 12, "x:1:t\n");
  CHECK_STR("SEV = 12: t\n", captured());
  test_case(NULL);
}

static void label_and_failures(void) {
  static const char thirty[] = "abcdefghijklmnopqrstuvwxyz0123";
  test_case("a label of 30 characters keeps 25");
  CHECK_INT(0, setlabel(thirty));
  // The cut is silent: setlabel returns 0, and the letters a to y are the 25 that remain.
  CHECK_STR("abcdefghijklmnopqrstuvwxy", __pfmt_label);
  CHECK_INT(0, setlabel(NULL));
  CHECK_INT(0, __pfmt_label[0]);

  test_case("a null stream prints nothing");
  setlabel("UX:x");
  CHECK_INT(0, pfmt(NULL, MM_ERROR, "x:1:t %d\n", 1));

  test_case("the core reports the body and the word");
  {
    // The start value "unset" shows that the call stores both results, even with no stream to
    // print on. Under MM_NOSTD the word comes back as a null pointer, not as an empty string.
    const char *text = "unset", *word = "unset";
    // No format here takes an argument, so the empty list is never read from.
    va_list none = 0;
    CHECK_INT(0, __pfmt_print(NULL, MM_WARNING, "tcat:5:body\n", &text, &word, none));
    CHECK_STR("body\n", text);
    CHECK_STR("WARNING", word);
    CHECK_INT(0, __pfmt_print(NULL, MM_NOSTD | MM_NOGET, "tcat:5:body\n", &text, &word, none));
    CHECK_STR("tcat:5:body\n", text);
    CHECK(word == NULL);
  }

  test_case("a stream that cannot be written");
  {
    // The file exists from the earlier captures. Opened for reading only, the stream refuses
    // output with EBADF.
    FILE *ro = fopen("out", "r");
    CHECK(ro != NULL);
    errno = 0;
    CHECK_INT(-1, pfmt(ro, MM_ERROR, "x:1:t\n"));
    CHECK_INT(EBADF, errno);
    setlabel(NULL);
    // With no label and no severity word the body is the only output, so its own failure has to
    // give the -1.
    CHECK_INT(-1, pfmt(ro, MM_NOSTD, "x:1:t\n"));
    fclose(ro);
  }
  setlabel(NULL);
}

int main(void) {
  scratch_root_install();
  catalogues();
  out = fopen("out", "w+");
  CHECK(out != NULL);
  printing();
  lookup();
  severities();
  label_and_failures();
  return test_end();
}
