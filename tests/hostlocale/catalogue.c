/* Message lookup: the default text in the C locale and for anything a
   catalogue lacks, texts of a fixture catalogue with its escapes and
   duplicate numbers, message ids of the form "catalogue:number", and the
   "kvsyserr" catalogue translating strerror. */
#include "harness.h"
#include <errno.h>
#include <locale.h>
#include <nl_types.h>
#include <string.h>

#include "locale_tree.h"

static const char dflt[] = "default text";

static void builtin_locale(void) {
  CHECK(__gtxt("test", 1, dflt) == dflt);
  CHECK(__gtxt("test", 1, NULL) == NULL);
  CHECK(_gettxt("test:1", dflt) == dflt);
  CHECK_STR("Message not found!!\n", _gettxt("test:1", NULL));
}

static void fixture_catalogue(void) {
  static const struct {
    const char *catalogue;
    int number;
    const char *expect; /* null: the default */
  } cases[] = {
      {"test", 1, "one"},
      {"test", 2, "a\nb\tc\\d"},
      {"test", 7, "first seven"},
      {"test", 40, "spaced out"},
      {"test", 41, "  kept blank"},
      {"test", 3, NULL},  /* a number without text is no entry */
      {"test", 4, NULL},
      {"test", 0, NULL},
      {"test", -1, NULL},
      {"nosuch", 1, NULL},
      {"../xx/LC_MESSAGES/test", 1, NULL},
      {"", 1, NULL},
      {NULL, 1, NULL},
  };
  unsigned i;
  CHECK_STR("xx", setlocale(LC_MESSAGES, "xx"));
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    const char *got = __gtxt(cases[i].catalogue, cases[i].number, dflt);
    test_case(cases[i].catalogue ? cases[i].catalogue : "(null)");
    if (cases[i].expect)
      CHECK_STR(cases[i].expect, got);
    else
      CHECK(got == dflt);
  }
  test_case(NULL);
}

static void message_ids(void) {
  static const struct {
    const char *id;
    const char *expect; /* null: the default */
  } cases[] = {
      {"test:1", "one"},   {"test:40", "spaced out"}, {"test:99", NULL},
      {"test", NULL},      {"test:", NULL},           {"test:1x", NULL},
      {":1", NULL},        {"nosuch:1", NULL},        {NULL, NULL},
      {"a_very_long_catalogue_name:1", NULL},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    const char *got = _gettxt(cases[i].id, dflt);
    test_case(cases[i].id ? cases[i].id : "(null)");
    if (cases[i].expect)
      CHECK_STR(cases[i].expect, got);
    else
      CHECK(got == dflt);
  }
  test_case(NULL);
  CHECK_STR("Message not found!!\n", _gettxt("test:99", NULL));
  CHECK(gettxt == _gettxt);
}

/* Each locale has catalogues of its own. */
static void per_locale(void) {
  CHECK_STR("yy", setlocale(LC_MESSAGES, "yy"));
  CHECK_STR("yy one", __gtxt("test", 1, dflt));
  CHECK_STR("xx", setlocale(LC_MESSAGES, "xx"));
  CHECK_STR("one", __gtxt("test", 1, dflt));
}

static void translated_errors(void) {
  CHECK_STR("Fichier absent", strerror(ENOENT));
  CHECK_STR("Erreur inconnue 500", strerror(500));
  CHECK_STR("Permission denied", strerror(EACCES)); /* not translated */
  CHECK_STR("C", setlocale(LC_MESSAGES, "C"));
  CHECK_STR("No such file or directory", strerror(ENOENT));
  CHECK_STR("Unknown error 500", strerror(500));
}

int main(void) {
  locale_tree_install();
  builtin_locale();
  fixture_catalogue();
  message_ids();
  per_locale();
  translated_errors();
  return test_end();
}
