// Terminal settings: Linux's kernel termios and the translation into this
// system's termios and termio records and back.
#pragma once

#include <termio.h>
#include <termios.h>

#include "support/types.h"

namespace host::tty {

using amber::u32;

inline constexpr int linux_nccs = 19;

struct linux_termios {
  u32 c_iflag, c_oflag, c_cflag, c_lflag;
  unsigned char c_line;
  unsigned char c_cc[linux_nccs];
};
static_assert(sizeof(linux_termios) == 36);
static_assert(sizeof(struct termios) == 36);
static_assert(__builtin_offsetof(struct termios, c_cc) == 16);
static_assert(sizeof(struct termio) == 18);
static_assert(__builtin_offsetof(struct termio, c_cc) == 9);

// Linux's slots of the control characters.
namespace lv {
inline constexpr int intr = 0, quit = 1, erase = 2, kill = 3, eof = 4,
                     time = 5, min = 6, swtc = 7, start = 8, stop = 9,
                     susp = 10, eol = 11, reprint = 12, discard = 13,
                     werase = 14, lnext = 15, eol2 = 16;
}

// The settings as this system sees them, before they are cut down to one
// of the two records. Slots VMIN/VTIME hold MIN and TIME, or EOF and EOL,
// by ICANON.
struct Settings {
  u32 iflag, oflag, cflag, lflag;
  unsigned char line;
  unsigned char cc[NCCS];
};

Settings from_linux(const linux_termios& l);
// Merges the settings into `l`, which holds the device's current settings,
// so that what this system cannot express stays as it was.
void into_linux(const Settings& s, linux_termios& l);

Settings from_termios(const struct termios& t, unsigned char line);
struct termios to_termios(const Settings& s);
Settings from_termio(const struct termio& t, const Settings& current);
struct termio to_termio(const Settings& s);

}  // namespace host::tty
