#!/bin/sh
# amber-mklevels refuses a faulty description: status 1, a message naming
# the line, and no files written. The example of its format document builds.
set -u
tool=${AMBER_BUILD:?}/bin/amber-mklevels
doc=${AMBER_SOURCE:?}/tools/mklevels/FORMAT.md
status=0
fail() { echo "FAILED: $*"; status=1; }

# Each case: the line at fault (the second line of the description), the
# words its message must contain.
while IFS='|' read -r line words; do
  [ -n "$line" ] || continue
  rm -rf out
  printf 'classification 1 public\n%s\ncategory 1 nato\n' "$line" > bad.txt
  "$tool" bad.txt out/etc/security/mac 2> err.txt
  rc=$?
  [ $rc -eq 1 ] || fail "status $rc for: $line"
  grep -q "^bad.txt:2: .*$words" err.txt || fail "message for: $line: $(cat err.txt)"
  [ ! -e out ] || fail "files written for: $line"
done <<'CASES'
sensitivity 2 x|unknown entry
classification 1 again|defined twice
classification 2|takes a number and a name
category 0 zero|bad category number
category 65536 big|bad category number
category 3x nato|bad category number
alias 2 aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa|longer than 32 bytes
level 1 active bogus|no classification named bogus
level 1 active public:bogus|no category named bogus
level 1 active public:nato,nato|named twice
level 1 active public:1025|above 1024
level 1 active public:0|category number 0
level 1 open public|bad status
level 1 code: public|bad status
level 1 active|takes an identifier
CASES

# A level given twice is reported at its second line.
printf 'classification 1 public\nlevel 1 active public\nlevel 1 inactive public\n' > twice.txt
"$tool" twice.txt out 2> err.txt && fail "level given twice accepted"
grep -q "^twice.txt:3: level 1 defined twice" err.txt || fail "message: $(cat err.txt)"

# The example of the format document, read from standard input.
sed -n '/^## Example/,$p' "$doc" | sed -n 's/^    //p' > example.txt
[ -s example.txt ] || fail "no example in $doc"
rm -rf out
"$tool" - out < example.txt || fail "example refused"
for f in ltf.class ltf.cat ltf.alias lid.internal; do
  [ -f "out/$f" ] || fail "example: no $f"
done
[ "$(wc -c < out/lid.internal)" -eq 1000 ] || fail "example: lid.internal is not 5 records"
[ "$(wc -c < out/ltf.cat)" -eq 1312 ] || fail "example: ltf.cat is not 41 records"

"$tool" 2> err.txt; [ $? -eq 2 ] || fail "no usage status"
exit $status
