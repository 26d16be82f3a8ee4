/* MSGVERB and SEV_LEVEL: the input's parts are the two settings, then the
   label, text, action and tag that fmtmsg prints to standard error (sent
   to /dev/null), at every standard severity and some added ones. */
#include <fcntl.h>
#include <fmtmsg.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "files.h"

static char *setting(const char *name, struct fuzz_part p) {
  char *s = malloc(strlen(name) + p.size + 2);
  if (!s) _exit(3);
  strcpy(s, name);
  strcat(s, "=");
  memcpy(s + strlen(s), p.data, p.size);
  s[strlen(name) + 1 + p.size] = 0;
  return s;
}

int fuzz_one(const unsigned char *data, unsigned size) {
  static const int severities[] = {MM_NOSEV, MM_HALT, MM_ERROR, MM_WARNING,
                                   MM_INFO, 5, 6, 9, 1000, -1};
  struct fuzz_part parts[6];
  char *label, *text, *action, *tag;
  unsigned i;
  fuzz_split(data, size, parts, 6);
  close(2);
  if (open("/dev/null", O_WRONLY) != 2) return 3;
  putenv(setting("MSGVERB", parts[0]));
  putenv(setting("SEV_LEVEL", parts[1]));
  label = fuzz_text(parts[2]);
  text = fuzz_text(parts[3]);
  action = fuzz_text(parts[4]);
  tag = fuzz_text(parts[5]);
  for (i = 0; i < sizeof severities / sizeof severities[0]; i++) {
    fmtmsg(MM_PRINT, label, severities[i], text, action, tag);
    fmtmsg(MM_PRINT, MM_NULLLBL, severities[i], MM_NULLTXT, MM_NULLACT, MM_NULLTAG);
  }
  if (addseverity(7, text) == MM_OK) fmtmsg(MM_PRINT, label, 7, text, action, tag);
  return 0;
}
