#!/bin/sh
# mkversion.sh NODE OUT LIST... : turn export lists into a linker version script.
# Names go to NODE unless their list has a line `# node: NAME`, which puts
# the whole list in version node NAME. NODE comes first and hides everything
# unlisted; every further node builds on it.
set -eu
node=$1 out=$2
shift 2
names() {
  sed -e 's/#.*//' -e 's/=.*//' -e 's/[[:space:]]//g' "$@" | grep -v '^$' | sort -u | sed 's/.*/    &;/'
}
node_of() {
  sed -n 's/^#[[:space:]]*node:[[:space:]]*\([^[:space:]]*\).*/\1/p' "$1" | head -n 1
}
main_lists= extra_nodes=
for list in "$@"; do
  n=$(node_of "$list")
  if [ -z "$n" ] || [ "$n" = "$node" ]; then
    main_lists="$main_lists $list"
  else
    case " $extra_nodes " in *" $n "*) ;; *) extra_nodes="$extra_nodes $n" ;; esac
  fi
done
{
  printf '%s {\n  global:\n' "$node"
  # shellcheck disable=SC2086
  [ -z "$main_lists" ] || names $main_lists
  printf '  local:\n    *;\n};\n'
  for n in $extra_nodes; do
    lists=
    for list in "$@"; do
      [ "$(node_of "$list")" = "$n" ] && lists="$lists $list"
    done
    printf '%s {\n  global:\n' "$n"
    # shellcheck disable=SC2086
    names $lists
    printf '} %s;\n' "$node"
  done
} > "$out.tmp"
mv "$out.tmp" "$out"
