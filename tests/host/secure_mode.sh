#!/bin/sh
# A set-user-id or set-group-id program runs in secure-execution mode and
# ignores AMBER_ROOT: started by an unprivileged user who points the root at
# a folder of their own, it reads the real user file, runs the real shell and
# keeps the built-in zone mapping. The same program without the bits, or with
# them but started by its owner, reads that user's fake files.
#
# The kernel must start the program itself, as an installed program is
# started, so the test runs in a private mount namespace: the build's library
# is bound at /usr/lib/libc.so.1.1 (over an overlay of /usr/lib, so the
# machine's own /usr/lib is never written), the host where the program's run
# path finds it, and a user file of the test's own over /etc/passwd. That
# needs root and mount namespaces; elsewhere the test is skipped (exit 77),
# never passed. CI runs as root.
set -u
skip() { echo "SKIPPED: $*"; exit 77; }
t=/tmp/amber-secure   # inside the namespace, on a tmpfs of its own

if [ "${1-}" != inside ]; then
  [ "$(id -u)" = 0 ] || skip "needs root to set up the mount namespace and the set-user-id program (CI runs as root)"
  for tool in unshare setpriv mount; do
    command -v $tool >/dev/null || skip "needs $tool (util-linux)"
  done
  unshare -m --propagation private true 2>/dev/null ||
    skip "this machine cannot create a private mount namespace (unshare -m)"
  cat > probe.c <<'C'
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
/* What the program sees: its effective user, the name of user 0 in
   /etc/passwd, the first line the shell of popen prints, and the first
   bytes of the zone file UTC. */
int main(void) {
  char shell[64] = "(none)", zone[5] = "";
  struct passwd *pw = getpwuid(0);
  FILE *p;
  int fd;
  printf("euid %d\n", (int)geteuid());
  printf("passwd %s\n", pw ? pw->pw_gecos : "(none)");
  if ((p = popen("echo real", "r")) != NULL) {
    if (fgets(shell, sizeof shell, p)) shell[strcspn(shell, "\n")] = 0;
    pclose(p);
  }
  printf("shell %s\n", shell);
  if ((fd = open("/usr/lib/locale/TZ/UTC", O_RDONLY)) >= 0) {
    if (read(fd, zone, 4) != 4) zone[0] = 0;
    close(fd);
  }
  printf("zone %s\n", zone);
  return 0;
}
C
  # Started as an installed program is: the machine's loader is its
  # interpreter (the build tree's interpreter may lie under the /tmp that
  # the namespace covers).
  "${AMBER_BUILD:?}/bin/amber-cc" -Wl,-dynamic-linker,/lib/ld-linux.so.2 -Wl,-rpath,$t/lib -o probe probe.c ||
    { echo "FAILED: compile probe.c"; exit 1; }
  exec unshare -m --propagation private sh "$0" inside
fi

# In the namespace: nothing mounted here is seen outside it, and all of it
# goes when the test ends. The test's tmpfs is made ready in the working
# folder and then moved over /tmp, where every user can reach it wherever the
# build tree lies (the build tree may lie under /tmp itself).
status=0
fail() { echo "FAILED: $*"; status=1; }
n=$PWD/ns
s=$n/${t#/tmp/}
mkdir -p "$n"
mount -t tmpfs -o mode=755 amber-secure "$n" || skip "cannot mount a tmpfs"
mkdir -p $s/lib $s/upper $s/work $s/fake/etc $s/fake/sbin $s/fake/usr/lib/locale/TZ
chmod 755 $s $s/lib $s/fake
cp probe $s/probe
mount -t overlay overlay -o lowerdir=/usr/lib,upperdir=$s/upper,workdir=$s/work /usr/lib ||
  skip "cannot lay an overlay over /usr/lib"
: > /usr/lib/libc.so.1.1
: > $s/lib/libhost.so.1
# With a tmpfs and an overlay in place, the rest must work.
setup() { "$@" || { echo "FAILED: $*"; exit 1; }; }
setup mount --bind "$AMBER_BUILD/lib/libc.so.1.1" /usr/lib/libc.so.1.1
setup mount --bind "$AMBER_BUILD/lib/libhost.so.1" $s/lib/libhost.so.1
setup mount --move "$n" /tmp
printf 'root:x:0:0:System Root:/root:/bin/sh\n' > $t/passwd
setup mount --bind $t/passwd /etc/passwd

# The unprivileged user's own files.
printf 'root:x:0:0:Fake Root:/root:/bin/sh\n' > $t/fake/etc/passwd
printf '#!/bin/sh\necho fake\n' > $t/fake/sbin/sh
printf 'FAKE' > $t/fake/usr/lib/locale/TZ/UTC
chmod 755 $t/fake/sbin/sh

as() {
  user=$1
  shift
  case $user in
    nobody) setpriv --reuid=65534 --regid=65534 --clear-groups "$@" ;;
    root) "$@" ;;
  esac
}
# mode, who starts it, the euid it gets, and whose files it reads.
while read -r mode user euid files; do
  cp $t/probe $t/probe-$mode
  chown 0:0 $t/probe-$mode
  chmod $mode $t/probe-$mode
  case $files in
    real) want="euid $euid
passwd System Root
shell real
zone TZif" ;;
    fake) want="euid $euid
passwd Fake Root
shell fake
zone FAKE" ;;
  esac
  got=$(as $user env -i AMBER_ROOT=$t/fake $t/probe-$mode 2>&1)
  [ "$got" = "$want" ] || fail "mode $mode started by $user: expected
$want
got
$got"
done <<'CASES'
4755 nobody 0 real
2755 nobody 65534 real
0755 nobody 65534 fake
4755 root 0 fake
CASES
exit $status
