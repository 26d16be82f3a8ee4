#!/bin/sh
# Programs built by amber-cc in the build tree run directly as ./prog: the
# program interpreter amber-interp hands them to the loader with amber
# preloaded. Arguments, argv[0], the exit status, an empty environment, a
# child started by system(), a link to the program and a PATH lookup all
# behave as for any program; nothing is added to the environment; amber-run
# still works; a set-id start is refused.
set -u
bin=${AMBER_BUILD:?}/bin
# The test's own settings are not what the programs should see.
unset AMBER_BUILD AMBER_SOURCE AMBER_FIXTURES
status=0
fail() { echo "FAILED: $*"; status=1; }

cat > show.c <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
extern char **environ;
int main(int argc, char **argv) {
  int i;
  for (i = 0; i < argc; i++) printf("arg %s\n", argv[i]);
  for (i = 0; environ[i]; i++)
    if (strncmp(environ[i], "LD_", 3) == 0 || strncmp(environ[i], "AMBER_", 6) == 0)
      printf("env %s\n", environ[i]);
  if (argc > 1 && strcmp(argv[1], "nest") == 0) {
    fflush(stdout);
    return system("./show child; env | grep -c '^LD_' >&2; exit 4") >> 8;
  }
  return argc;
}
C
"$bin/amber-cc" -o show show.c || { echo "FAILED: amber-cc"; exit 1; }

interp=$(readelf -l show | sed -n 's/.*Requesting program interpreter: \(.*\)]/\1/p')
[ "$interp" = "$bin/amber-interp" ] || fail "program interpreter is '$interp'"

out=$(./show one "two words"); rc=$?
[ $rc = 3 ] || fail "exit status $rc, not 3"
[ "$out" = "$(printf 'arg ./show\narg one\narg two words')" ] || fail "direct run printed: $out"

out=$(env -i ./show); rc=$?
[ $rc = 1 ] && [ "$out" = "arg ./show" ] || fail "empty environment: $rc: $out"

# The command run by system(), and the shell's own environment, see no
# loader or amber variable.
out=$(./show nest 2>count.txt); rc=$?
[ $rc = 4 ] || fail "nested run status $rc"
[ "$out" = "$(printf 'arg ./show\narg nest\narg ./show\narg child')" ] || fail "nested run printed: $out"
[ "$(cat count.txt)" = 0 ] || fail "the shell saw loader variables: $(cat count.txt)"

ln -sf show linked
out=$(./linked); [ "$out" = "arg ./linked" ] || fail "through a link: $out"
mkdir -p pathdir && cp show pathdir/inpath
out=$(PATH=$PWD/pathdir:$PATH inpath x); [ "$out" = "$(printf 'arg inpath\narg x')" ] || fail "through PATH: $out"

out=$("$bin/amber-run" ./show via); rc=$?
[ $rc = 2 ] && [ "$out" = "$(printf 'arg ./show\narg via')" ] || fail "amber-run: $rc: $out"

# A set-uid program from the build tree is refused rather than run by a
# loader that would take the caller's settings.
if [ "$(id -u)" = 0 ]; then
  cp show suid && chmod 4755 suid
  out=$(setpriv --reuid=65534 --regid=65534 --clear-groups ./suid 2>&1); rc=$?
  [ $rc = 126 ] || fail "set-id start gave status $rc: $out"
  case $out in *"runs only once amber is installed"*) ;; *) fail "set-id message: $out" ;; esac
fi
exit $status
