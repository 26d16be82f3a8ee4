// Speeds in a termios record: the output code in bits 0-3 of c_cflag, the
// input code in bits 16-19.
#include <termios.h>

#include "support/export.h"

namespace {
constexpr tcflag_t output_mask = 0xF, input_mask = 0xF0000;
constexpr int input_shift = 16;
static_assert(sizeof(struct termios) == 36);
static_assert(__builtin_offsetof(struct termios, c_cflag) == 8);
}  // namespace

extern "C" speed_t _cfgetospeed(const struct termios* t) {
  return t->c_cflag & output_mask;
}
AMBER_WEAK_ALIAS(_cfgetospeed, cfgetospeed);

extern "C" speed_t _cfgetispeed(const struct termios* t) {
  return (t->c_cflag & input_mask) >> input_shift;
}
AMBER_WEAK_ALIAS(_cfgetispeed, cfgetispeed);

extern "C" int _cfsetospeed(struct termios* t, speed_t speed) {
  t->c_cflag = (t->c_cflag & ~output_mask) | (speed & output_mask);
  return 0;
}
AMBER_WEAK_ALIAS(_cfsetospeed, cfsetospeed);

// A speed of 0 means the same as the output speed.
extern "C" int _cfsetispeed(struct termios* t, speed_t speed) {
  speed_t code = speed == 0 ? t->c_cflag & output_mask : speed & output_mask;
  t->c_cflag = (t->c_cflag & ~input_mask) | (code << input_shift);
  return 0;
}
AMBER_WEAK_ALIAS(_cfsetispeed, cfsetispeed);
