#!/bin/sh
# mknames.sh PATTERN HEADER OUT: the macros of a public header whose names
# match the extended regular expression PATTERN and whose values are plain
# numbers, as C++ initialisers `{value, "NAME"},` for a table of names.
# The host's trace names error numbers, signals, open flags and fcntl
# commands from the headers programs compile against.
set -eu
pattern=$1 header=$2 out=$3
awk -v pat="^($pattern)\$" '$1 == "#define" && $2 ~ pat && $3 ~ /^(0x[0-9a-fA-F]+|[0-9]+)$/ {
  printf "  {%s, \"%s\"},\n", $3, $2 }' "$header" > "$out.tmp"
[ -s "$out.tmp" ] || { echo "mknames.sh: no $pattern in $header" >&2; exit 1; }
mv "$out.tmp" "$out"
