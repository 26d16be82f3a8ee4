#!/bin/sh
# mkversion.sh NODE OUT LIST... : turn export lists into a linker version script.
set -eu
node=$1 out=$2
shift 2
{
  printf '%s {\n  global:\n' "$node"
  sed -e 's/#.*//' -e 's/=.*//' -e 's/[[:space:]]//g' "$@" | grep -v '^$' | sort -u | sed 's/.*/    &;/'
  printf '  local:\n    *;\n};\n'
} > "$out.tmp"
mv "$out.tmp" "$out"
