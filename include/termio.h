/* The older terminal interface: the 16-bit struct termio of TCGETA/TCSETA. */
#ifndef _TERMIO_H
#define _TERMIO_H

#include <termios.h>

#define NCC 8

struct termio {
  unsigned short c_iflag;
  unsigned short c_oflag;
  unsigned short c_cflag;
  unsigned short c_lflag;
  char c_line;
  unsigned char c_cc[NCC];
};

#endif
