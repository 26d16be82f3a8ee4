#!/bin/sh
# amber-logread prints what a program logged: an lfmt record and its
# fields, the data of a record of another shape, and a damaged log.
set -eu
bin=${AMBER_BUILD:?}/bin
mkdir -p root/dev
: > root/dev/conslog
: > root/dev/null
cat > logs.c <<'EOF2'
#include <pfmt.h>
#include <stdio.h>
#include <stropts.h>
#include <fcntl.h>
int main(void) {
  struct strbuf d = {0, 9, "raw\0bytes"};
  int fd;
  setlabel("UX:demo");
  if (lfmt(stdout, MM_WARNING, "kvlibc:1:Illegal option -- %c\n", 'q') < 0) return 1;
  if (lfmt(NULL, MM_NOSTD | 0x10000, "x:2:second\tline\n") != 0) return 1;
  fd = open("/dev/conslog", O_WRONLY | O_APPEND);
  return _putmsg(fd, NULL, &d, 0) != 0;
}
EOF2
"$bin/amber-cc" -o logs logs.c
AMBER_ROOT=$PWD/root "$bin/amber-run" ./logs > printed
printf 'UX:demo: WARNING: Illegal option -- q\n' | cmp - printed
"$bin/amber-run" "$bin/amber-logread" root/dev/conslog > got
cat > want <<'EOF2'
#1 level 0 flags 0x10 priority 115 (facility 14, level 3)
   flags 0x00000002 label "UX:demo" severity "WARNING" text "Illegal option -- q\n"
#2 level 0 flags 0x10 priority 115 (facility 14, level 3)
   flags 0x00010100 label "UX:demo" severity "" text "second\tline\n"
#3 no control part
   data "raw\x00bytes"
EOF2
diff want got
# Standard input, and a log cut inside a record.
head -c 30 root/dev/conslog > cut
if "$bin/amber-run" "$bin/amber-logread" < cut > got-cut 2> err; then
  echo "a damaged log was not reported"; exit 1
fi
grep -q "standard input: damaged record" err
echo "logread: records printed, damage reported"
