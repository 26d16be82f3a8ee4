#!/bin/sh
# Programs built by amber-cc in the build tree run directly as ./prog: the
# program interpreter amber-interp hands them to the loader with amber
# preloaded. Arguments, argv[0], the exit status, an empty environment, a
# child started by system(), a link to the program and a PATH lookup all
# behave as for any program; nothing is added to the environment; amber-run
# still works; a set-id program keeps its privilege and its secure mode.
set -u
bin=${AMBER_BUILD:?}/bin
# None of the test run's own settings (AMBER_MEMCHECK included) reaches the
# programs, so what they print is what the interpreter adds.
for v in $(env | sed -n 's/^\(AMBER_[A-Za-z0-9_]*\)=.*/\1/p'); do unset "$v"; done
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

# A set-uid program started by another user runs in secure-execution mode:
# the caller's LD_PRELOAD never reaches the loader (an ordinary start shows
# the loader reading it), and the loader, ignoring the preload list too,
# looks for the library at its installed path only (host.secure_mode runs
# such a program with the library bound there).
if [ "$(id -u)" = 0 ]; then
  cp show suid && chmod 4755 suid
  out=$(setpriv --reuid=65534 --regid=65534 --clear-groups env LD_PRELOAD=/nonexistent/planted.so ./suid 2>err.txt)
  ! grep -q planted err.txt || fail "the set-uid start read the caller's LD_PRELOAD: $(cat err.txt)"
  if [ ! -e /usr/lib/libc.so.1.1 ]; then
    grep -q "/usr/lib/libc.so.1.1" err.txt || fail "set-uid start without the installed library: $out: $(cat err.txt)"
  fi
  LD_PRELOAD=/nonexistent/planted.so ./show >/dev/null 2>err.txt
  grep -q planted err.txt || fail "an ordinary start shows no LD_PRELOAD being read, so the check above proves nothing"
fi
out=$("$bin/amber-interp" 2>&1); rc=$?
[ $rc = 2 ] || fail "amber-interp started as a command: $rc: $out"
exit $status
