// build-flags: -fno-builtin
/* The multibyte converters with the table as loaded: one byte is one
   character, and only the values 0 to 255 have a multibyte form. */
#include <stdlib.h>

#include "harness.h"

// Sends each nonzero byte through mbtowc and back through wctomb, then checks NUL, null pointers,
// a zero count, wide values above 255 and whole strings. The string checks share one wide buffer,
// which is filled by mbstowcs and then converted back.
int main(void) {
  int c;
  char buf[8];
  wchar_t wc;

  test_case("every byte converts to itself and back");
  for (c = 1; c < 256; c++) {
    char s[2];
    s[0] = (char)c;
    s[1] = 0;
    // No byte converts to -5, so an mbtowc that returned 1 without storing a character would be
    // noticed.
    wc = -5;
    if (!CHECK_INT(1, mbtowc(&wc, s, 1)) || !CHECK_INT(c, wc)) break;
    if (!CHECK_INT(1, mblen(s, 4))) break;
    buf[0] = 0;
    if (!CHECK_INT(1, wctomb(buf, wc)) || !CHECK_INT(c, (unsigned char)buf[0])) break;
  }

  test_case("the NUL character");
  wc = -5;
  CHECK_INT(0, mbtowc(&wc, "", 1));
  CHECK_INT(0, wc);
  CHECK_INT(0, mbtowc(0, "", 1));
  CHECK_INT(1, wctomb(buf, 0));
  CHECK_INT(0, buf[0]);

  test_case("null string and zero count");
  CHECK_INT(0, mbtowc(&wc, 0, 0));
  CHECK_INT(0, mblen(0, 0));
  CHECK_INT(-1, mbtowc(&wc, "a", 0));
  CHECK_INT(0, wctomb(0, 'a'));

  test_case("wide characters without a single-byte form");
  {
    // 0x30000041 has the low byte of 'A', so a conversion that merely dropped the high bits would
    // wrongly succeed.
    static const wchar_t none[] = {0x100, 0x30000041, 0x10000031, 0x20000021,
                                   -1, (wchar_t)0x80000041, 0x7fffffff};
    unsigned i;
    for (i = 0; i < sizeof none / sizeof none[0]; i++) {
      buf[0] = 'x';
      CHECK_INT(-1, wctomb(buf, none[i]));
    }
  }

  test_case("strings");
  {
    wchar_t w[8];
    char out[8];
    CHECK_INT(3, mbstowcs(w, "a\xe4z", 8));
    CHECK_INT('a', w[0]);
    CHECK_INT(0xe4, w[1]);
    CHECK_INT('z', w[2]);
    CHECK_INT(0, w[3]);
    CHECK_INT(3, wcstombs(out, w, 8));
    CHECK_STR("a\xe4z", out);
    // One inconvertible character fails the whole call, even though 'a' before it converts.
    w[1] = 0x100;
    CHECK_INT((size_t)-1, wcstombs(out, w, 8));
  }
  return test_end();
}
