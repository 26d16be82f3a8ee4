#!/bin/sh
# The exported symbols of libc.so.1.1, libhost.so.1 and libm.so.1 are those of
# their export lists: strong names are GLOBAL, aliases are WEAK at the same
# address as their strong name, each name is in its list's version node,
# and nothing else leaves any of them.
set -eu
src=${AMBER_SOURCE:?}
lib=${AMBER_BUILD:?}/lib
status=0

check() {
  object=$1 node=$2
  shift 2
  lists=$(find "$@" -name exports.txt | sort)
  # The version nodes: the object's own, and those that lists name with
  # `# node: NAME`. Every name carries its list's node.
  { echo "$node"; sed -n 's/^#[[:space:]]*node:[[:space:]]*//p' $lists; } | sort -u > nodes.txt
  readelf --dyn-syms -W "$object" | awk '$1 ~ /^[0-9]+:$/ && $7 != "UND" { print $8 }' > versioned.txt
  for list in $lists; do
    want=$(sed -n 's/^#[[:space:]]*node:[[:space:]]*//p' "$list" | head -n 1)
    want=${want:-$node}
    for name in $(sed -e 's/#.*//' -e 's/=.*//' "$list"); do
      grep -q -x -F -e "$name@@$want" -e "$name@$want" versioned.txt ||
        { echo "$object: $name is not exported in version node $want"; status=1; }
    done
  done
  # name binding address version, for every defined dynamic symbol
  readelf --dyn-syms -W "$object" |
    awk '$1 ~ /^[0-9]+:$/ && $7 != "UND" && $8 != "" { n = $8; sub(/@.*/, "", n); print n, $5, $2 }' |
    sort > exported.txt
  sed -e 's/#.*//' $lists | awk 'NF == 1 { print $1, "GLOBAL", "-" } NF == 3 && $2 == "=" { print $1, "WEAK", $3 }' |
    sort > listed.txt
  # Every listed name is exported with its binding.
  while read -r name binding target; do
    line=$(grep "^$name " exported.txt || true)
    if [ -z "$line" ]; then
      echo "$object: $name is listed but not exported"; status=1; continue
    fi
    set -- $line
    if [ "$2" != "$binding" ]; then
      echo "$object: $name is $2, listed as $binding"; status=1
    fi
    if [ "$target" != "-" ]; then
      taddr=$(grep "^$target " exported.txt | awk '{ print $3 }')
      if [ "$3" != "$taddr" ]; then
        echo "$object: alias $name is not at the address of $target"; status=1
      fi
      if ! grep -q "^$target GLOBAL" listed.txt; then
        echo "$object: alias $name names $target, which is not a listed strong name"; status=1
      fi
    fi
  done < listed.txt
  # Nothing else is exported (the version node itself is an ABS symbol).
  awk '{ print $1 }' listed.txt > names.txt
  awk '{ print $1 }' exported.txt | grep -v -x -F -f names.txt | grep -v -x -F -f nodes.txt > leaked.txt || true
  if [ -s leaked.txt ]; then
    echo "$object: exported but not listed:"; sed 's/^/  /' leaked.txt; status=1
  fi
}

check "$lib/libc.so.1.1" SYSV_1.1 "$src/src"
check "$lib/libhost.so.1" HOST_1 "$src/host"
check "$lib/libm.so.1" LIBM_1 "$src/libm"

# The library's shared object name is the absolute path programs load.
readelf -d "$lib/libc.so.1.1" | grep -q 'Library soname: \[/usr/lib/libc.so.1.1\]' || {
  echo "libc.so.1.1 has the wrong SONAME"; status=1; }
exit $status
