/* Speed codes in c_cflag: output in bits 0-3, input in bits 16-19; the
   other bits are kept. */
#include "harness.h"
#include <termios.h>

/* Applies one speed setter per table row and compares the whole of c_cflag, so a disturbed
   neighbouring bit shows, then reads both codes back through the getters. */
int main(void) {
  static const struct {
    const char *name;
    /* Speeds are cut to four bits: 17 becomes 1 and 0x1F becomes 0xF. Setting one direction leaves
       the other's code alone. */
    unsigned long cflag_before, speed, cflag_after;
    int input; /* 1: cfsetispeed, 0: cfsetospeed */
  } cases[] = {
      {"output speed", CS8 | CREAD, B9600, CS8 | CREAD | B9600, 0},
      {"output keeps four bits", 0, 17, 1, 0},
      {"output replaces the old code", 0x000F000F, B300, 0x000F0000 | B300, 0},
      {"input speed", CS8, B2400, CS8 | (B2400 << 16), 1},
      {"input 0 copies the output code", B4800 | (B50 << 16), 0,
       B4800 | (B4800 << 16), 1},
      {"input keeps four bits", 0x40000000, 0x1F, 0x40000000 | (0xF << 16), 1},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    struct termios t;
    test_case(cases[i].name);
    t.c_cflag = cases[i].cflag_before;
    /* A marker in another field, which the setters must leave unchanged. */
    t.c_iflag = 0x1234;
    CHECK_INT(0, cases[i].input ? cfsetispeed(&t, cases[i].speed)
                                : cfsetospeed(&t, cases[i].speed));
    CHECK_INT(cases[i].cflag_after, t.c_cflag);
    CHECK_INT(0x1234, t.c_iflag);
    CHECK_INT(cases[i].cflag_after & 0xF, cfgetospeed(&t));
    CHECK_INT((cases[i].cflag_after >> 16) & 0xF, cfgetispeed(&t));
  }
  return test_end();
}
