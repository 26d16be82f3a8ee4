#!/bin/sh
# The built library against the interface list in tests/fixtures/interface.txt:
# every listed name is exported with its kind, binding, address, size,
# protection and version; nothing unlisted leaves the library; each public
# name is declared by its header; and nothing a public header declares is
# missing from the objects a program links with.
set -eu
src=${AMBER_SOURCE:?}
lib=${AMBER_BUILD:?}/lib
bin=${AMBER_BUILD:?}/bin
list=${AMBER_FIXTURES:?}/interface.txt
status=0
fail() { echo "$*"; status=1; }

sed -e 's/#.*//' "$list" | awk 'NF { $1 = $1; print }' > listed.txt

# name type binding address size section-index version, for every defined
# symbol
dynsyms() {
  readelf --dyn-syms -W "$1" |
    awk '$1 ~ /^[0-9]+:$/ && $7 != "UND" && $8 != "" {
      n = $8; v = $8; sub(/@.*/, "", n); sub(/^[^@]*/, "", v); print n, $4, $5, $2, $3, $7, v }'
}
dynsyms "$lib/libc.so.1.1" | sort > libc.txt
# Sections that are written at run time.
readelf -S -W "$lib/libc.so.1.1" |
  sed -n 's/^ *\[ *\([0-9]*\)\] *\(.*\)$/\1 \2/p' |
  awk '{ flags = $8; if ($2 == "NULL") flags = $7; if (flags ~ /W/) print $1 }' > writable.txt

while read -r kind name binding header size ro; do
  line=$(grep "^$name " libc.txt || true)
  if [ -z "$line" ]; then fail "$name is not exported"; continue; fi
  set -- $line
  type=$2 bind=$3 addr=$4 osize=$5 ndx=$6 version=$7
  [ "$version" = "@@SYSV_1.1" ] || fail "$name has version '$version', should be the default SYSV_1.1"
  case "$kind:$type" in
    func:FUNC | func:IFUNC | data:OBJECT) ;;
    *) fail "$name is $type, listed as $kind" ;;
  esac
  target=
  case "$binding" in
    strong) want=GLOBAL ;;
    =*) want=WEAK target=${binding#=} ;;
    @*) want=GLOBAL target=${binding#@} ;;
    *) fail "interface list: bad binding $binding for $name"; continue ;;
  esac
  [ "$bind" = "$want" ] || fail "$name is $bind, should be $want"
  if [ -n "$target" ]; then
    grep -q -E "^[a-z]+ $target (strong|@[^ ]+) " listed.txt ||
      fail "interface list: $name names $target, which is not a listed strong name"
    taddr=$(grep "^$target " libc.txt | awk '{ print $4 }')
    [ "$addr" = "$taddr" ] || fail "$name is not at the address of $target"
  fi
  if [ "$kind" = data ] && [ -n "$size" ]; then
    [ "$osize" -eq "$size" ] || fail "$name has $osize bytes, should have $size"
    if grep -qx "$ndx" writable.txt; then
      [ "$ro" != ro ] || fail "$name is writable, should be read-only"
    else
      [ "$ro" = ro ] || fail "$name is read-only, should be writable"
    fi
  fi
done < listed.txt

# Nothing else leaves the library (the version node is an ABS symbol).
awk '{ print $2 }' listed.txt | sort > names.txt
awk '{ print $1 }' libc.txt | grep -v -x -F -f names.txt | grep -v -x 'SYSV_1\.1' > leaked.txt || true
if [ -s leaked.txt ]; then
  fail "exported but not in the interface list:"; sed 's/^/  /' leaked.txt
fi

# Each public name is declared by its header: a program that includes only
# that header takes the name's address, compiles and links.
for h in $(awk '$4 != "-" { print $4 }' listed.txt | sort -u); do
  {
    printf '#include <%s>\nint main(void) {\n' "$h"
    awk -v h="$h" '$4 == h { printf "  (void)&%s;\n", $2 }' listed.txt
    printf '  return 0;\n}\n'
  } > declared.c
  "$bin/amber-cc" -std=gnu99 -Werror -o declared declared.c ||
    fail "$h does not declare every name listed for it"
done

# Every function and object that a public header declares (outside static
# and inline definitions) is exported by the library, the host runtime or
# the math library (whose functions <math.h> declares beside the library's).
{ dynsyms "$lib/libhost.so.1"; dynsyms "$lib/libm.so.1"; } | awk '{ print $1 }' > objects.txt
awk '{ print $1 }' libc.txt >> objects.txt
sort -u -o objects.txt objects.txt
inc=$src/include
: > decls.txt
for h in $(cd "$inc" && find . -name '*.h' ! -name '_*' | sed 's|^\./||' | sort); do
  printf '#include <%s>\n' "$h" > one.c
  "$bin/amber-cc" -g -fno-eliminate-unused-debug-symbols -aux-info aux.txt -c one.c -o one.o ||
    { fail "$h does not compile"; continue; }
  # Functions: the declarations the compiler saw in amber's headers.
  grep -F "/* $inc/" aux.txt | grep -v ' static ' |
    sed -n 's/^.*\*\/ extern \(.*\)$/\1/p' |
    sed 's/ (\*/ @/g; s/^\([^(]*\) (.*$/\1/; s/.*[^A-Za-z0-9_]//' |
    sed "s|^|$h |" >> decls.txt
  # Objects: every variable the debugging information describes.
  readelf --debug-dump=info one.o |
    awk -v h="$h" '/DW_TAG/ { var = /DW_TAG_variable/ } var && /DW_AT_name/ { print h, $NF; var = 0 }' >> decls.txt
done
sort -u decls.txt | while read -r h name; do
  grep -q -x -F "$name" objects.txt || echo "$h declares $name, which no object exports"
done > undeclared.txt
if [ -s undeclared.txt ]; then cat undeclared.txt; status=1; fi
# The extraction found the declarations (a check that sees none proves nothing).
for probe in "stdio.h fopen" "unistd.h optind" "ctype.h __ctype" "signal.h signal"; do
  grep -q -x "$probe" decls.txt || fail "no declaration of ${probe#* } found in ${probe% *}"
done
exit $status
