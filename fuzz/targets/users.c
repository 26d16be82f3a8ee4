/* The passwd and group readers: the input's parts are a passwd file and a
   group file, read through a caller's stream and as /etc/passwd and
   /etc/group below the system root, one call per line and one more (a
   malformed line gives a null entry, and reading goes on after it). Every
   field of every entry is read through. */
#include <grp.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "files.h"

static volatile unsigned sum;

static void use_passwd(const struct passwd *p) {
  sum += strlen(p->pw_name) + strlen(p->pw_passwd) + strlen(p->pw_age) +
         strlen(p->pw_comment) + strlen(p->pw_gecos) + strlen(p->pw_dir) +
         strlen(p->pw_shell) + p->pw_uid + p->pw_gid;
}

static void use_group(const struct group *g) {
  char **m;
  sum += strlen(g->gr_name) + strlen(g->gr_passwd) + g->gr_gid;
  for (m = g->gr_mem; *m; m++) sum += strlen(*m);
}

static unsigned lines(struct fuzz_part p) {
  unsigned i, n = 1;
  for (i = 0; i < p.size; i++) n += p.data[i] == '\n';
  return n;
}

int fuzz_one(const unsigned char *data, unsigned size) {
  struct fuzz_part parts[2];
  struct passwd *p;
  struct group *g;
  unsigned calls, limit;
  FILE *f;
  fuzz_root();
  fuzz_split(data, size, parts, 2);
  fuzz_write("etc/passwd", parts[0].data, parts[0].size);
  fuzz_write("etc/group", parts[1].data, parts[1].size);

  limit = lines(parts[0]) + 1;
  if (!(f = fopen(FUZZ_ROOT "/etc/passwd", "r"))) return 3;
  for (calls = 0; calls < limit; calls++)
    if ((p = _abi_fgetpwent(f)) != 0) use_passwd(p);
  fclose(f);
  for (calls = 0; calls < limit; calls++)
    if ((p = _abi_getpwent()) != 0) use_passwd(p);
  _abi_endpwent();

  limit = lines(parts[1]) + 1;
  if (!(f = fopen(FUZZ_ROOT "/etc/group", "r"))) return 3;
  for (calls = 0; calls < limit; calls++)
    if ((g = _abi_fgetgrent(f)) != 0) use_group(g);
  fclose(f);
  for (calls = 0; calls < limit; calls++)
    if ((g = _abi_getgrent()) != 0) use_group(g);
  _abi_endgrent();
  return 0;
}
