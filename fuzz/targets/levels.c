/* The level database: the input's parts are the class, category and alias
   name files and the level database, written below the system root, then
   a level text. lvlin reads the text, lvlout writes every identifier the
   database could hold in both formats, lvlvalid checks them. */
#include <mac.h>
#include <stdlib.h>

#include "files.h"

int fuzz_one(const unsigned char *data, unsigned size) {
  static const char *files[] = {"etc/security/mac/ltf.class",
                                "etc/security/mac/ltf.cat",
                                "etc/security/mac/ltf.alias",
                                "etc/security/mac/lid.internal"};
  struct fuzz_part parts[5];
  char buf[256];
  level_t lid;
  unsigned i;
  fuzz_root();
  fuzz_split(data, size, parts, 5);
  for (i = 0; i < 4; i++) fuzz_write(files[i], parts[i].data, parts[i].size);
  if (lvlin(fuzz_text(parts[4]), &lid) == 0) {
    lvlout(&lid, buf, sizeof buf, LVL_FULL);
    lvlvalid(&lid);
  }
  for (lid = 0; lid < 12; lid++) {
    int need = lvlout(&lid, buf, 0, LVL_FULL);
    char *exact;
    lvlout(&lid, buf, sizeof buf, LVL_ALIAS);
    lvlout(&lid, buf, 3, LVL_FULL);
    lvlvalid(&lid);
    /* The size asked for must be enough for the text. */
    if (need > 0 && (exact = malloc(need)) != 0) {
      lvlout(&lid, exact, need, LVL_FULL);
      free(exact);
    }
  }
  return 0;
}
