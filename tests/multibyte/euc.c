// build-flags: -fno-builtin
/* The converters with an EUC code-set description written into the table:
   code set 1 two bytes, code set 2 one byte after SS2, code set 3 two bytes
   after SS3, at most three bytes a character. */
#include <stdlib.h>

#include "harness.h"
#include "string/guard_page.h"

// Writes code-set widths into the ctype table and checks the multibyte functions against them,
// first one character at a time from the two case tables, then on whole strings. The converters
// read the table on use, so each block depends on the widths set last, and blocks that change them
// for a while put 2, 1, 2, 3 back. Buffers are filled with marker values beforehand to show which
// elements a call stored and which it left alone.
struct decode_case {
  const char *name;
  const char *bytes;
  size_t n;
  int length;
  wchar_t wc; /* when length >= 0 */
};

// The wide value keeps the low seven bits of each byte, under high bits that name the code set:
// 0x30000000 for set 1, 0x10000000 for set 2, 0x20000000 for set 3. For a4 a2 that is 0x24 << 7 |
// 0x22 = 0x1222, giving 0x30001222. SS2 and SS3 count in the length but not in the value.
static const struct decode_case decodes[] = {
    {"code set 1", "\xa4\xa2", 2, 2, 0x30001222},
    {"code set 1, more bytes available", "\xa4\xa2z", 5, 2, 0x30001222},
    {"code set 2", "\x8e\xb1", 2, 2, 0x10000031},
    {"code set 3", "\x8f\xb0\xa1", 3, 3, 0x20001821},
    {"continuation below 0x80", "\xa4\x41", 2, -1, 0},
    {"SS2 alone", "\x8e", 1, -1, 0},
    {"SS2 before the end of the string", "\x8e", 2, -1, 0},
    {"code set 3 cut short by n", "\x8f\xb0\xa1", 2, -1, 0},
    {"lone control byte 0x85", "\x85", 1, 1, 0x85},
    {"byte 0x9f is code set 0", "\x9f", 1, 1, 0x9f},
    {"ASCII", "A", 1, 1, 'A'},
    {"NUL", "", 1, 0, 0},
};

struct encode_case {
  const char *name;
  wchar_t wc;
  int length;
  const char *bytes;
};

// The reverse of the decoding table, plus values that no byte sequence may stand for. Code set 0
// takes one byte below 0xa0, so 0xa5 and 0x100 are refused.
static const struct encode_case encodes[] = {
    {"code set 1", 0x30001222, 2, "\xa4\xa2"},
    {"code set 2", 0x10000031, 2, "\x8e\xb1"},
    {"code set 3", 0x20001821, 3, "\x8f\xb0\xa1"},
    {"code set 0 below 0xa0", 0x85, 1, "\x85"},
    {"code set 0 at 0xa0 or above", 0xa5, -1, 0},
    {"code set 0 beyond a byte", 0x100, -1, 0},
    {"negative code set 0", (wchar_t)0x80000041, -1, 0},
    {"code set 1 with a first byte below 0xa0", 0x30000021, -1, 0},
};

// The widths for code sets 2 and 3 leave out the shift byte: w3 = 2 makes a character of three
// bytes. The last value is the one MB_CUR_MAX reports.
static void set_table(unsigned char w1, unsigned char w2, unsigned char w3,
                      unsigned char max) {
  __ctype[514] = w1;
  __ctype[515] = w2;
  __ctype[516] = w3;
  __ctype[520] = max;
}

int main(void) {
  unsigned i;
  set_table(2, 1, 2, 3);
  CHECK_INT(3, MB_CUR_MAX);

  for (i = 0; i < sizeof decodes / sizeof decodes[0]; i++) {
    const struct decode_case *d = &decodes[i];
    // No decoded value is -7, so finding it afterwards shows that a failed call stored nothing.
    wchar_t wc = -7;
    test_case(d->name);
    CHECK_INT(d->length, mbtowc(&wc, d->bytes, d->n));
    CHECK_INT(d->length, mblen(d->bytes, d->n));
    CHECK_INT(d->length >= 0 ? d->wc : -7, wc);
  }

  for (i = 0; i < sizeof encodes / sizeof encodes[0]; i++) {
    const struct encode_case *e = &encodes[i];
    char buf[8] = {0};
    test_case(e->name);
    CHECK_INT(e->length, wctomb(buf, e->wc));
    if (e->length > 0) CHECK_MEM(e->bytes, (unsigned)e->length, buf, (unsigned)e->length);
  }

  test_case("code set 1 failure after the bytes were written");
  {
    char buf[4] = "zzz";
    // The seven-bit groups are 0 and 0x21, which become 0x80 and 0xa1. The result is -1 because
    // 0x80 is below 0xa0, but the buffer has changed by then.
    CHECK_INT(-1, wctomb(buf, 0x30000021));
    CHECK_MEM("\x80\xa1", 2, buf, 2);
  }

  test_case("unused code sets");
  {
    wchar_t wc;
    char buf[4];
    // With width 0 the shift bytes lose their meaning: 0x8e and 0x8f decode as single bytes, and
    // wide values of those sets cannot be encoded.
    set_table(2, 0, 0, 3);
    CHECK_INT(1, mbtowc(&wc, "\x8e\xb1", 2));
    CHECK_INT(0x8e, wc);
    CHECK_INT(1, mbtowc(&wc, "\x8f\xb1", 2));
    CHECK_INT(0x8f, wc);
    CHECK_INT(-1, wctomb(buf, 0x10000031));
    CHECK_INT(-1, wctomb(buf, 0x20000031));
    // Without code set 1, a byte such as 0xa4 does not fall back to a single byte; it is an error.
    set_table(0, 1, 2, 3);
    CHECK_INT(-1, mbtowc(&wc, "\xa4\xa2", 2));
    CHECK_INT(-1, wctomb(buf, 0x30001222));
    set_table(2, 1, 2, 3);
  }

  test_case("no byte beyond n is read");
  {
    wchar_t wc;
    CHECK(guard_end() != 0);
    // The strings hold exactly n bytes, so a cut character must be refused on n alone. The last
    // call has both its bytes and succeeds.
    CHECK_INT(-1, mbtowc(&wc, guard_place("\xa4", 1), 1));
    CHECK_INT(-1, mbtowc(&wc, guard_place("\x8f\xb0", 2), 2));
    CHECK_INT(-1, mblen(guard_place("\x8e", 1), 1));
    CHECK_INT(2, mbtowc(&wc, guard_place("\xa4\xa2", 2), 2));
  }

  test_case("mbstowcs");
  {
    wchar_t w[8];
    unsigned k;
    for (k = 0; k < 8; k++) w[k] = -7;
    CHECK_INT(4, mbstowcs(w, "a\xa4\xa2\x8e\xb1\x8f\xb0\xa1", 8));
    CHECK_INT('a', w[0]);
    CHECK_INT(0x30001222, w[1]);
    CHECK_INT(0x10000031, w[2]);
    CHECK_INT(0x20001821, w[3]);
    CHECK_INT(0, w[4]); /* the terminating NUL is stored */
    CHECK_INT(-7, w[5]);
    w[1] = -7;
    // The limit counts wide characters. With 1 only 'a' is stored, and no terminating zero
    // follows.
    CHECK_INT(1, mbstowcs(w, "a\xa4\xa2", 1));
    CHECK_INT(-7, w[1]);
    CHECK_INT((size_t)-1, mbstowcs(w, "a\xa4\x41", 8));
    // With a null destination the limit is ignored and the full count returned.
    CHECK_INT(4, mbstowcs(0, "a\xa4\xa2\x8e\xb1\x8f\xb0\xa1", 0));
  }

  test_case("wcstombs");
  {
    static const wchar_t w[] = {'a', 0x30001222, 0x20001821, 0};
    char out[10];
    for (i = 0; i < sizeof out; i++) out[i] = 'z';
    // The bytes are 1 + 2 + 3 = 6. The NUL goes to out[6] and is not counted, and out[7] keeps its
    // 'z'.
    CHECK_INT(6, wcstombs(out, w, 10));
    CHECK_MEM("a\xa4\xa2\x8f\xb0\xa1\0z", 8, out, 8);
    for (i = 0; i < sizeof out; i++) out[i] = 'z';
    CHECK_INT(6, wcstombs(out, w, 6)); /* exactly the characters: no NUL */
    CHECK_MEM("a\xa4\xa2\x8f\xb0\xa1z", 7, out, 7);
    for (i = 0; i < sizeof out; i++) out[i] = 'z';
    // After 3 bytes only 2 are left for a character of 3, so conversion stops without storing part
    // of it.
    CHECK_INT(3, wcstombs(out, w, 5)); /* code set 3 does not fit: not stored */
    CHECK_MEM("a\xa4\xa2zz", 5, out, 5);
    CHECK_INT(6, wcstombs(0, w, 0));
    {
      static const wchar_t bad[] = {'a', 0xa5, 0};
      CHECK_INT((size_t)-1, wcstombs(out, bad, 10));
    }
  }

  test_case("a table of widths 255");
  {
    static char big[300];
    wchar_t wc;
    char out[300];
    static const wchar_t w[] = {0x10000031, 0};
    // SS2 and 255 bytes make a character of 256, one more than an unsigned char can count, so the
    // lengths need a wider type.
    set_table(2, 255, 2, 255);
    big[0] = (char)0x8e;
    for (i = 1; i <= 255; i++) big[i] = (char)0xb1;
    CHECK_INT(256, mbtowc(&wc, big, 256));
    CHECK_INT(256, wcstombs(out, w, sizeof out));
    CHECK_INT(0x8e, (unsigned char)out[0]);
  }
  set_table(1, 0, 0, 1);
  return test_end();
}
