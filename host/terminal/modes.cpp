// Translation of terminal settings. The input, output and control bits and
// most local bits have the same values on both systems; FLUSHO differs, the
// control characters sit in other slots, and this system keeps MIN and TIME
// in the slots of EOF and EOL.
#include "terminal/modes.h"

namespace host::tty {
namespace {

constexpr u32 linux_flusho = 010000;
constexpr u32 shared_lflags = 07777 | PENDIN | IEXTEN;
constexpr u32 shared_iflags = 037777;
constexpr u32 shared_oflags = 0177777;
// The control bits, and the input speed code in bits 16-19 (the low bits of
// Linux's CIBAUD field, which sits at the same place).
constexpr u32 input_speed = 0xF0000;
constexpr u32 shared_cflags = 07777 | input_speed;

// Linux's speeds above 38400 set CBAUDEX beside the speed field (and its
// copy at bit 28 beside the input field), which this system's records cannot
// hold: they show as B38400, the nearest they can express, and a record set
// back with that speed keeps the real one.
struct SpeedField {
  u32 code;
  u32 linux_cbaudex;
  u32 b38400;
};
constexpr SpeedField speed_fields[] = {
    {CBAUD, 010000, B38400},
    {input_speed, 010000u << 16, u32{B38400} << 16},
};

struct Slot {
  signed char system_slot;
  signed char linux_slot;
};

// Slots with one meaning; VEOF/VMIN and VEOL/VTIME are placed by ICANON.
constexpr Slot slots[] = {
    {VINTR, lv::intr},       {VQUIT, lv::quit},       {VERASE, lv::erase},
    {VKILL, lv::kill},       {VEOL2, lv::eol2},       {VSWTCH, lv::swtc},
    {VSTART, lv::start},     {VSTOP, lv::stop},       {VSUSP, lv::susp},
    {VREPRINT, lv::reprint}, {VDISCARD, lv::discard}, {VWERASE, lv::werase},
    {VLNEXT, lv::lnext},
};

}  // namespace

Settings from_linux(const linux_termios& l) {
  Settings s{};
  s.iflag = l.c_iflag & shared_iflags;
  s.oflag = l.c_oflag & shared_oflags;
  s.cflag = l.c_cflag & shared_cflags;
  for (const SpeedField& f : speed_fields)
    if (l.c_cflag & f.linux_cbaudex) s.cflag = (s.cflag & ~f.code) | f.b38400;
  s.lflag = (l.c_lflag & shared_lflags) | (l.c_lflag & linux_flusho ? FLUSHO : 0);
  s.line = l.c_line;
  for (const Slot& sl : slots) s.cc[sl.system_slot] = l.c_cc[sl.linux_slot];
  bool canon = l.c_lflag & ICANON;
  s.cc[VEOF] = l.c_cc[canon ? lv::eof : lv::min];
  s.cc[VEOL] = l.c_cc[canon ? lv::eol : lv::time];
  s.cc[VDSUSP] = 0;  // Linux has no delayed suspend character
  return s;
}

void into_linux(const Settings& s, linux_termios& l) {
  l.c_iflag = (l.c_iflag & ~shared_iflags) | (s.iflag & shared_iflags);
  l.c_oflag = (l.c_oflag & ~shared_oflags) | (s.oflag & shared_oflags);
  u32 set = shared_cflags, cleared = 0;
  for (const SpeedField& f : speed_fields) {
    if ((l.c_cflag & f.linux_cbaudex) && (s.cflag & f.code) == f.b38400)
      set &= ~f.code;  // the real extended speed stays
    else
      cleared |= f.linux_cbaudex;
  }
  l.c_cflag = (l.c_cflag & ~(set | cleared)) | (s.cflag & set);
  l.c_lflag = (l.c_lflag & ~(shared_lflags | linux_flusho)) |
              (s.lflag & shared_lflags) | (s.lflag & FLUSHO ? linux_flusho : 0);
  l.c_line = s.line;
  for (const Slot& sl : slots) l.c_cc[sl.linux_slot] = s.cc[sl.system_slot];
  bool canon = s.lflag & ICANON;
  l.c_cc[canon ? lv::eof : lv::min] = s.cc[VEOF];
  l.c_cc[canon ? lv::eol : lv::time] = s.cc[VEOL];
}

Settings from_termios(const struct termios& t, unsigned char line) {
  Settings s{};
  s.iflag = t.c_iflag;
  s.oflag = t.c_oflag;
  s.cflag = t.c_cflag;
  s.lflag = t.c_lflag;
  s.line = line;
  for (int i = 0; i < NCCS; ++i) s.cc[i] = t.c_cc[i];
  return s;
}

struct termios to_termios(const Settings& s) {
  struct termios t{};
  t.c_iflag = s.iflag;
  t.c_oflag = s.oflag;
  t.c_cflag = s.cflag;
  t.c_lflag = s.lflag;
  for (int i = 0; i < NCCS; ++i) t.c_cc[i] = s.cc[i];
  return t;
}

// The 16-bit record replaces the low half of each flag word and the first
// NCC control characters; the rest stays as the device had it.
Settings from_termio(const struct termio& t, const Settings& current) {
  Settings s = current;
  s.iflag = (current.iflag & ~0xffffu) | t.c_iflag;
  s.oflag = (current.oflag & ~0xffffu) | t.c_oflag;
  s.cflag = (current.cflag & ~0xffffu) | t.c_cflag;
  s.lflag = (current.lflag & ~0xffffu) | t.c_lflag;
  s.line = static_cast<unsigned char>(t.c_line);
  for (int i = 0; i < NCC; ++i) s.cc[i] = t.c_cc[i];
  return s;
}

struct termio to_termio(const Settings& s) {
  struct termio t{};
  t.c_iflag = static_cast<unsigned short>(s.iflag);
  t.c_oflag = static_cast<unsigned short>(s.oflag);
  t.c_cflag = static_cast<unsigned short>(s.cflag);
  t.c_lflag = static_cast<unsigned short>(s.lflag);
  t.c_line = static_cast<char>(s.line);
  for (int i = 0; i < NCC; ++i) t.c_cc[i] = s.cc[i];
  return t;
}

}  // namespace host::tty
