#!/bin/sh
# amber-mklocale: the files it writes for a description that uses every
# kind of line, the C values for what a description leaves out, and the
# faulty descriptions it refuses (status 1, a message naming the line, no
# files written).
set -u
tool=${AMBER_BUILD:?}/bin/amber-mklocale
status=0
fail() { echo "FAILED: $*"; status=1; }
# The bytes of a file (or of part of it: offset, count) as hexadecimal pairs.
hex() { od -An -tx1 -v ${2:+-j $2 -N $3} "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

cat > full.txt <<'DESC'
# every kind of line
class upper 0xC0-0xC1 0xC5
class lower 0xE0-0xE1
class punct 0xD7
case 0xC0-0xC1 0xE0
euc 2 1 0 2 1 0
decimal_point ","     # a comment after a value
thousands_sep ""
grouping "\3\x02"
int_curr_symbol "XTS "
currency_symbol "\244"
negative_sign "-"
frac_digits 2
p_cs_precedes 1
n_sign_posn -1
abday "a" "b" "c" "d" "e" "f" "g"
t_fmt " %H\t%M\\"
am_str ""
yesstr "s\"i"
DESC
rm -rf out
"$tool" full.txt out/x || fail "full description refused"
[ "$(wc -c < out/x/LC_CTYPE)" -eq 521 ] || fail "LC_CTYPE is not 521 bytes"
# Class bytes of 0xC0, 0xC1, 0xC2, 0xC5, 0xD7, 0xE0 and of 'A', '0', ' '.
[ "$(hex out/x/LC_CTYPE 193 1) $(hex out/x/LC_CTYPE 194 2) $(hex out/x/LC_CTYPE 198 1)" = "01 01 00 01" ] ||
  fail "upper classes: $(hex out/x/LC_CTYPE 193 6)"
[ "$(hex out/x/LC_CTYPE 216 1) $(hex out/x/LC_CTYPE 225 1)" = "10 02" ] || fail "punct, lower classes"
[ "$(hex out/x/LC_CTYPE 66 1) $(hex out/x/LC_CTYPE 49 1) $(hex out/x/LC_CTYPE 33 1)" = "81 84 48" ] ||
  fail "ASCII classes"
# Conversions of 0xC0, 0xE1, 0xC5 (no pair: itself), 'a'; the code sets.
[ "$(hex out/x/LC_CTYPE 450 1) $(hex out/x/LC_CTYPE 483 1) $(hex out/x/LC_CTYPE 455 1) $(hex out/x/LC_CTYPE 355 1)" = "e0 c1 c5 41" ] ||
  fail "conversions"
[ "$(hex out/x/LC_CTYPE 514 7)" = "02 01 00 02 01 00 02" ] || fail "code sets: $(hex out/x/LC_CTYPE 514 7)"
[ "$(hex out/x/LC_NUMERIC)" = "2c 00 03 02" ] || fail "LC_NUMERIC: $(hex out/x/LC_NUMERIC)"
# Offsets 0, 5, 7, 8, 9, 10, 11; char fields; strings.
[ "$(hex out/x/LC_MONETARY 12 28)" = "00 00 00 00 05 00 00 00 07 00 00 00 08 00 00 00 09 00 00 00 0a 00 00 00 0b 00 00 00" ] ||
  fail "monetary offsets: $(hex out/x/LC_MONETARY 12 28)"
[ "$(hex out/x/LC_MONETARY 40 8)" = "7f 02 01 7f 7f 7f 7f ff" ] || fail "monetary chars: $(hex out/x/LC_MONETARY 40 8)"
[ "$(hex out/x/LC_MONETARY 48 14)" = "58 54 53 20 00 a4 00 00 00 00 00 2d 00" ] ||
  fail "monetary strings: $(hex out/x/LC_MONETARY 48 14)"
# LC_TIME: C names where not given, the given ones, empty AM.
[ "$(sed -n '1p;25p;31p;32p;39p;42p;43p' out/x/LC_TIME | tr '\n' '|')" = "Jan|a|g|Sunday| %H	%M\\||PM|" ] ||
  fail "LC_TIME: $(sed -n '1p;25p;31p;32p;39p;42p;43p' out/x/LC_TIME | tr '\n' '|')"
[ "$(wc -l < out/x/LC_TIME)" -eq 43 ] || fail "LC_TIME is not 43 lines"
[ -f out/x/LC_COLLATE ] && [ ! -s out/x/LC_COLLATE ] || fail "LC_COLLATE"
grep -qx '1 \\ %H\\t%M\\\\' out/x/LC_MESSAGES/Xopen_info || fail "catalogue time format: $(cat out/x/LC_MESSAGES/Xopen_info)"
grep -qx '4 s"i' out/x/LC_MESSAGES/Xopen_info || fail "catalogue yes"
grep -qx '5 no' out/x/LC_MESSAGES/Xopen_info || fail "catalogue no"

# An empty description gives the C locale's values.
: > empty.txt
rm -rf out
"$tool" empty.txt out/c || fail "empty description refused"
[ "$(hex out/c/LC_NUMERIC)" = "2e 00" ] || fail "C LC_NUMERIC: $(hex out/c/LC_NUMERIC)"
[ "$(hex out/c/LC_MONETARY 40 8)" = "7f 7f 7f 7f 7f 7f 7f 7f" ] || fail "C monetary chars"
[ "$(hex out/c/LC_CTYPE 514 7)" = "01 00 00 01 00 00 01" ] || fail "C code sets"
[ "$(sed -n 41p out/c/LC_TIME)" = "%a %b %d %H:%M:%S %Y" ] || fail "C %c"

# Numbers are decimal even with leading zeros; hexadecimal after 0x.
printf 'int_frac_digits 010\nfrac_digits 09\np_cs_precedes 0x0A\nn_sign_posn -010\nclass upper 0200\n' > zeros.txt
rm -rf out
"$tool" zeros.txt out/z || fail "numbers with leading zeros refused"
[ "$(hex out/z/LC_MONETARY 40 3) $(hex out/z/LC_MONETARY 47 1)" = "0a 09 0a f6" ] ||
  fail "leading zeros: $(hex out/z/LC_MONETARY 40 8)"
[ "$(hex out/z/LC_CTYPE 201 1)" = "01" ] || fail "class of 200: $(hex out/z/LC_CTYPE 201 1)"

# Each case: the line at fault (the second line of the description), the
# words its message must contain.
while IFS='|' read -r line words; do
  [ -n "$line" ] || continue
  rm -rf out
  printf 'grouping "\\3"\n%s\nfrac_digits 2\n' "$line" > bad.txt
  "$tool" bad.txt out/bad 2> err.txt
  rc=$?
  [ $rc -eq 1 ] || fail "status $rc for: $line"
  grep -q "^bad.txt:2: .*$words" err.txt || fail "message for: $line: $(cat err.txt)"
  [ ! -e out ] || fail "files written for: $line"
done <<'CASES'
colour "red"|unknown keyword
grouping "\4"|given twice
decimal_point ",,"|must be one character
decimal_point ""|must be one character
thousands_sep ".."|at most one character
currency_symbol "EUR|closing quote
currency_symbol EUR|quoted string
int_frac_digits 128|outside
int_frac_digits x|not a number
abmon "a" "b"|takes 12 argument
day "a\nb" "c" "d" "e" "f" "g" "h"|no newline
class purple 0x80|unknown class
class upper 0x80-0x7F|empty range
class upper 0x100|outside
case 0xF0-0xFF 0xF8|past 0xFF
euc 0 1 1 1 1 1|outside
euc 2 1 2|takes 6 argument
euc 2 5 0 2 1 0|longer than MB_LEN_MAX
"abmon"|starts with a keyword
currency_symbol "\x"|without hexadecimal
CASES

"$tool" 2> err.txt; [ $? -eq 2 ] || fail "no usage status"
"$tool" no-such-file out 2> err.txt; [ $? -eq 1 ] || fail "missing description accepted"
exit $status
