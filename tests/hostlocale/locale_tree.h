/* A locale directory tree written into the test's scratch directory, and
   the system root pointed at it, so that named locales load from files the
   test controls. Call locale_tree_install() before anything uses an
   absolute path (the root is read on first use).

   Locales:
     xx   every category: LC_CTYPE a class table with every class byte 0x11,
          LC_NUMERIC ",." and a grouping, LC_TIME French-like names,
          LC_COLLATE, LC_MONETARY, and catalogues "test", "kvsyserr"
     yy   only LC_MESSAGES (so LC_ALL "yy" cannot be set)
     bad  an LC_CTYPE of the wrong size, an LC_NUMERIC of one byte and an
          LC_TIME with too few lines
     cs5, cs6, cslong
          LC_CTYPE only, with the code sets (W1 W2 W3, MB_CUR_MAX) of
          CODE_SETS below: the longest that fits MB_LEN_MAX (5), one longer
          than MB_LEN_MAX, and a character longer than MB_CUR_MAX */
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fixture_files.h"

#define XX_CLASS_BYTE 0x11

static const char xx_time[] =
    "janv\nfevr\nmars\navr\nmai\njuin\njuil\naout\nsept\noct\nnov\ndec\n"
    "janvier\nfevrier\nmars\navril\nmai\njuin\njuillet\naout\nseptembre\n"
    "octobre\nnovembre\ndecembre\n"
    "dim\nlun\nmar\nmer\njeu\nven\nsam\n"
    "dimanche\nlundi\nmardi\nmercredi\njeudi\nvendredi\nsamedi\n"
    "%Hh%M\n%d.%m.%Y\n%A %d %B %Y, %X\nmatin\nsoir";

static const char xx_test_catalogue[] =
    "# a comment, then messages\n"
    "1 one\n"
    "2\ta\\nb\\tc\\\\d\n"
    "\n"
    "7 first seven\n"
    "7 second seven\n"
    "notanumber text\n"
    "3\n"
    "40   spaced out\n"
    "41 \\  kept blank\n";

static const struct {
  const char *name;
  unsigned char w1, w2, w3, max;
} CODE_SETS[] = {{"cs5", 2, 1, 4, 5}, {"cs6", 6, 1, 2, 6}, {"cslong", 3, 1, 0, 2}};

static void locale_tree_install(void) {
  static char root[1024];
  static char var[1100];
  unsigned char table[521];
  unsigned i;
  if (!_getcwd(root, sizeof root - 64)) _exit(2);
  __builtin_memcpy(root + test_len(root), "/root", 6);
  __builtin_memcpy(var, "AMBER_ROOT=", 11);
  __builtin_memcpy(var + 11, root, test_len(root) + 1);
  if (_putenv(var) != 0) _exit(2);
  _mkdir(root, 0755);
  if (_chdir(root) != 0) _exit(2);
  _mkdir("usr", 0755);
  _mkdir("usr/lib", 0755);
  _mkdir("usr/lib/locale", 0755);
  _mkdir("usr/lib/locale/xx", 0755);
  _mkdir("usr/lib/locale/xx/LC_MESSAGES", 0755);
  _mkdir("usr/lib/locale/yy", 0755);
  _mkdir("usr/lib/locale/yy/LC_MESSAGES", 0755);
  _mkdir("usr/lib/locale/bad", 0755);

  for (i = 0; i < sizeof table; i++) table[i] = XX_CLASS_BYTE;
  table[520] = 1;
  fixture_write("usr/lib/locale/xx/LC_CTYPE", table, sizeof table);
  fixture_write("usr/lib/locale/xx/LC_NUMERIC", ",.\3\3", 4);
  fixture_text("usr/lib/locale/xx/LC_TIME", xx_time);
  fixture_text("usr/lib/locale/xx/LC_COLLATE", "");
  fixture_text("usr/lib/locale/xx/LC_MONETARY", "");
  fixture_text("usr/lib/locale/xx/LC_MESSAGES/test", xx_test_catalogue);
  fixture_text("usr/lib/locale/xx/LC_MESSAGES/kvsyserr",
            "1 Erreur inconnue\n5 Fichier absent\n");
  fixture_text("usr/lib/locale/yy/LC_MESSAGES/test", "1 yy one\n");
  fixture_write("usr/lib/locale/bad/LC_CTYPE", table, 520);
  for (i = 0; i < sizeof CODE_SETS / sizeof CODE_SETS[0]; i++) {
    char path[64] = "usr/lib/locale/";
    unsigned char sets[521];
    __builtin_memcpy(sets, __ctype, sizeof sets);
    sets[514] = CODE_SETS[i].w1;
    sets[515] = CODE_SETS[i].w2;
    sets[516] = CODE_SETS[i].w3;
    sets[520] = CODE_SETS[i].max;
    __builtin_strcat(path, CODE_SETS[i].name);
    _mkdir(path, 0755);
    __builtin_strcat(path, "/LC_CTYPE");
    fixture_write(path, sets, sizeof sets);
  }
  fixture_write("usr/lib/locale/bad/LC_NUMERIC", ",", 1);
  fixture_text("usr/lib/locale/bad/LC_TIME", "jan\nfeb\n");
  if (_chdir("..") != 0) _exit(2);
}
