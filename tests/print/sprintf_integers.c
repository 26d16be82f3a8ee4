// build-flags: -fno-builtin
/* The integer, character and percent conversions of sprintf, with flags,
   widths, precisions and length letters; every output is checked byte for
   byte, with the terminating zero and an untouched sentinel after it. */
#include "harness.h"
#include <stdio.h>
#include <string.h>

// Runs a table of formats through sprintf into one shared buffer, then tries the count-storing
// conversions and an empty format by separate calls. The buffer is refilled with 0x7f before each
// sprintf, because the checker relies on that fill to notice a byte written past the terminator.
static char out[256];

// Takes sprintf's return value as n and reads the text from out. A negative n compares zero bytes,
// since converting it to unsigned would give a huge length. For "   42" the length is 5, so out[5]
// must be 0 and out[6] still 0x7f.
static void check_output(const char *expected, int n) {
  unsigned len = test_len(expected);
  CHECK_INT(len, n);
  CHECK_MEM(expected, len, out, n < 0 ? 0 : (unsigned)n);
  CHECK_INT(0, out[len]);
  CHECK_INT(0x7f, (unsigned char)out[len + 1]);
}

struct int_case {
  const char *format;
  // All three are passed whatever the format uses; C ignores surplus arguments. With a '*' the
  // width or precision comes first: "%*d" takes a = -5 as left-justified width 5 and prints b.
  int a, b, c;
  const char *expected;
};

// Several rows combine rules. In "%05.3d" the precision makes 7 into 007 and cancels the 0 flag,
// so blanks fill the width. "%hd" keeps the low 16 bits, so 65535 gives -1.
static const struct int_case int_cases[] = {
  {"%5d", 42, 0, 0, "   42"},
  {"%-5d|", 42, 0, 0, "42   |"},
  {"%05d", -42, 0, 0, "-0042"},
  {"%+d", 5, 0, 0, "+5"},
  {"% d", 5, 0, 0, " 5"},
  {"%+ d", 5, 0, 0, "+5"},
  {"%d", 0, 0, 0, "0"},
  {"%.0d", 0, 0, 0, ""},
  {"%5.0d|", 0, 0, 0, "     |"},
  {"%.3d", 7, 0, 0, "007"},
  {"%05.3d", 7, 0, 0, "  007"},
  {"%.3d", -7, 0, 0, "-007"},
  {"%d", -2147483647 - 1, 0, 0, "-2147483648"},
  {"%i", 2147483647, 0, 0, "2147483647"},
  {"%u", -1, 0, 0, "4294967295"},
  {"%u", -2147483647 - 1, 0, 0, "2147483648"},
  {"%u", 1234567890, 0, 0, "1234567890"},
  {"%ld", -12, 0, 0, "-12"},
  {"%o", 8, 0, 0, "10"},
  {"%#o", 8, 0, 0, "010"},
  {"%#o", 0, 0, 0, "0"},
  {"%#.4o", 8, 0, 0, "0010"},
  {"%o", -1, 0, 0, "37777777777"},
  {"%x", 255, 0, 0, "ff"},
  {"%#x", 255, 0, 0, "0xff"},
  {"%#X", 255, 0, 0, "0XFF"},
  {"%#x", 0, 0, 0, "0"},
  {"%#08x", 255, 0, 0, "0x0000ff"},
  {"%#-8x|", 255, 0, 0, "0xff    |"},
  {"%x", 0, 0, 0, "0"},
  {"%.0x", 0, 0, 0, ""},
  {"%.3x", 0, 0, 0, "000"},
  {"%08x", 0xdeadbeef, 0, 0, "deadbeef"},
  {"%X", 0xdeadbeef, 0, 0, "DEADBEEF"},
  {"%p", 255, 0, 0, "ff"},
  {"%#p", 255, 0, 0, "ff"},
  {"%hd", 65535, 0, 0, "-1"},
  {"%hd", 32768, 0, 0, "-32768"},
  {"%hu", 65536, 0, 0, "0"},
  {"%hx", 0x12345, 0, 0, "2345"},
  {"%*d", -5, 1, 0, "1    "},
  {"%-*d", -5, 1, 0, "    1"},
  {"%*d", 5, 1, 0, "    1"},
  {"%.*d", -1, 7, 0, "7"},
  {"%.*d", 3, 7, 0, "007"},
  {"%0*d", -5, 1, 0, "1    "},
  {"%*.*d", 6, 3, 7, "   007"},
  {"%5%", 0, 0, 0, "    %"},
  {"%-3%|", 0, 0, 0, "%  |"},
  {"%05%", 0, 0, 0, "0000%"},
  {"%c", 'A', 0, 0, "A"},
  {"%c", 0x141, 0, 0, "A"},
  {"%3c|%-3c|", 'a', 'b', 0, "  a|b  |"},
  {"%03c", 'z', 0, 0, "00z"},
  {"a%yb", 1, 0, 0, "ayb"},
  {"%5y", 1, 0, 0, "y"},
  {"%-+ #05.3lhLy", 1, 0, 0, "y"},
  {"end%", 1, 0, 0, "end"},
  {"%5", 1, 0, 0, ""},
  {"%-", 1, 0, 0, ""},
  {"%d%d%d", 1, 2, 3, "123"},
  {"[%d] [%x]", 10, 10, 0, "[10] [a]"},
  {"%z%d", 4, 0, 0, "z4"},
  {"%%d", 4, 0, 0, "%d"},
  {"%\x80%d", 4, 0, 0, "\x80" "4"},
  {"%25d", 1, 0, 0, "                        1"},
  {"%-41d|", 1, 0, 0, "1                                        |"},
  {"%045d", -1, 0, 0, "-00000000000000000000000000000000000000000001"},
  {"%.22x", 1, 0, 0, "0000000000000000000001"},
};

int main(void) {
  unsigned i;
  for (i = 0; i < sizeof int_cases / sizeof int_cases[0]; i++) {
    const struct int_case *t = &int_cases[i];
    test_case(t->format);
    memset(out, 0x7f, sizeof out);
    check_output(t->expected, sprintf(out, t->format, t->a, t->b, t->c));
  }
  test_case(0);

  /* %n stores the count so far; %hn stores 16 bits and leaves the rest. */
  {
    // No count can be -1, so a store that never happens shows up.
    int n = -1;
    // A full int store of 3 through half[0] would clear half[1] as well, so its surviving 0x5555
    // proves that only 16 bits were written.
    union { int word; short half[2]; } h;
    h.word = 0x55555555;
    memset(out, 0x7f, sizeof out);
    check_output("abc!", sprintf(out, "abc%n!", &n));
    CHECK_INT(3, n);
    memset(out, 0x7f, sizeof out);
    check_output("abc", sprintf(out, "abc%hn", &h.half[0]));
    CHECK_INT(3, h.half[0]);
    CHECK_INT(0x5555, h.half[1]);
    memset(out, 0x7f, sizeof out);
    // n still holds 3 from the earlier call, so reading 5 proves a new store.
    check_output("12345", sprintf(out, "%5d%ln", 12345, &n));
    CHECK_INT(5, n);
  }
  /* An empty format still terminates the buffer. */
  memset(out, 0x7f, sizeof out);
  // Here out[0] must be the terminator and out[1] untouched.
  check_output("", sprintf(out, ""));
  return test_end();
}
