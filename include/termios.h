/* The POSIX terminal interface: struct termios, its flags, speeds and the
   terminal requests of the host's ioctl. */
#ifndef _TERMIOS_H
#define _TERMIOS_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Defines the terminal settings record, the bits of its four flag words and the ioctl requests
   that read or change it. A program normally fetches the record with tcgetattr, alters flags,
   control characters or speeds in it, and hands it back with tcsetattr. The cf functions work on
   the record in memory, so a new speed takes effect only with that last step. */
typedef unsigned long tcflag_t;
typedef unsigned char cc_t;
typedef unsigned long speed_t;

/* Larger than the highest named slot, VLNEXT at 15, so slots 16 to 18 have no name here. */
#define NCCS 19

/* Control characters. VMIN and VTIME share VEOF's and VEOL's slots: they
   mean MIN and TIME when ICANON is off. */
#define VINTR 0
#define VQUIT 1
#define VERASE 2
#define VKILL 3
#define VEOF 4
#define VEOL 5
#define VEOL2 6
/* Set both slots when turning ICANON off. An end-of-file character of 4 (Ctrl-D) left in place
   would act as MIN 4 and, with TIME 0, make a read wait for four bytes. */
#define VMIN 4
#define VTIME 5
#define VSWTCH 7
#define VSTART 8
#define VSTOP 9
#define VSUSP 10
#define VDSUSP 11
#define VREPRINT 12
#define VDISCARD 13
#define VWERASE 14
#define VLNEXT 15

/* Input modes. */
#define IGNBRK 0000001
#define BRKINT 0000002
#define IGNPAR 0000004
#define PARMRK 0000010
#define INPCK 0000020
#define ISTRIP 0000040
#define INLCR 0000100
#define IGNCR 0000200
#define ICRNL 0000400
#define IUCLC 0001000
#define IXON 0002000
#define IXANY 0004000
#define IXOFF 0010000
#define IMAXBEL 0020000

/* Output modes. */
#define OPOST 0000001
#define OLCUC 0000002
#define ONLCR 0000004
#define OCRNL 0000010
#define ONOCR 0000020
#define ONLRET 0000040
#define OFILL 0000100
#define OFDEL 0000200
#define NLDLY 0000400
/* A two-bit field like TABDLY, unlike the single-bit delays around them. */
#define CRDLY 0003000
#define TABDLY 0014000
#define BSDLY 0020000
#define VTDLY 0040000
#define FFDLY 0100000

/* Control modes. */
#define CBAUD 0000017
/* A mask, to be cleared before a size is set: ORing CS7 (040) onto CS6 (020) gives 060, which is
   CS8. */
#define CSIZE 0000060
#define CS5 0000000
#define CS6 0000020
#define CS7 0000040
#define CS8 0000060
#define CSTOPB 0000100
#define CREAD 0000200
#define PARENB 0000400
#define PARODD 0001000
#define HUPCL 0002000
#define CLOCAL 0004000

/* Local modes. */
#define ISIG 0000001
#define ICANON 0000002
#define XCASE 0000004
#define ECHO 0000010
#define ECHOE 0000020
#define ECHOK 0000040
#define ECHONL 0000100
#define NOFLSH 0000200
#define TOSTOP 0000400
#define ECHOCTL 0001000
#define ECHOPRT 0002000
#define ECHOKE 0004000
#define DEFECHO 0010000
#define FLUSHO 0020000
#define PENDIN 0040000
#define IEXTEN 0100000

/* Speeds, in the CBAUD field. */
#define B0 0
/* The speeds are codes, not baud rates: 9600 baud is stored as 13. B38400, at 15, is the last code
   that fits the four bits of CBAUD. */
#define B50 1
#define B75 2
#define B110 3
#define B134 4
#define B150 5
#define B200 6
#define B300 7
#define B600 8
#define B1200 9
#define B1800 10
#define B2400 11
#define B4800 12
#define B9600 13
#define B19200 14
#define B38400 15

struct termios {
  tcflag_t c_iflag;
  tcflag_t c_oflag;
  tcflag_t c_cflag;
  tcflag_t c_lflag;
  cc_t c_cc[NCCS];
};

/* Terminal requests of the host's ioctl. */
#define _TIOC ('T' << 8)
/* The letter fills the high byte and the number the low one: 'T' is 0x54, so TCGETA is 0x5401 and
   TCGETS is 0x540D. */
#define TCGETA (_TIOC | 1)
#define TCSETA (_TIOC | 2)
#define TCSETAW (_TIOC | 3)
#define TCSETAF (_TIOC | 4)
#define TCSBRK (_TIOC | 5)
#define TCXONC (_TIOC | 6)
#define TCFLSH (_TIOC | 7)
#define TCGETS (_TIOC | 13)
#define TCSETS (_TIOC | 14)
#define TCSETSW (_TIOC | 15)
#define TCSETSF (_TIOC | 16)
#define TIOCSWINSZ (_TIOC | 103)
#define TIOCGWINSZ (_TIOC | 104)
/* Differs from _TIOC only in the letter's case, but forms a separate group: TIOCGPGRP is 0x7414. */
#define _tIOC ('t' << 8)
#define TIOCGPGRP (_tIOC | 20)
#define TIOCSPGRP (_tIOC | 21)
#define TIOCGSID (_tIOC | 22)

/* tcsetattr's actions are the set requests themselves. */
#define TCSANOW TCSETS
/* Waits until pending output has been sent before the change; TCSAFLUSH also discards unread
   input. */
#define TCSADRAIN TCSETSW
#define TCSAFLUSH TCSETSF

/* tcflush queues and tcflow actions. */
#define TCIFLUSH 0
#define TCOFLUSH 1
#define TCIOFLUSH 2
#define TCOOFF 0
/* The actions reuse the queue numbers, so passing TCOON to tcflush compiles and selects TCOFLUSH. */
#define TCOON 1
#define TCIOFF 2
#define TCION 3

/* The record for TIOCGWINSZ and TIOCSWINSZ: rows and columns in characters, then the size in
   pixels. */
struct winsize {
  unsigned short ws_row;
  unsigned short ws_col;
  unsigned short ws_xpixel;
  unsigned short ws_ypixel;
};

int _tcgetattr(int fd, struct termios *t);
int tcgetattr(int fd, struct termios *t);
int _tcsetattr(int fd, int action, const struct termios *t);
int tcsetattr(int fd, int action, const struct termios *t);
int _tcdrain(int fd);
int tcdrain(int fd);
int _tcflow(int fd, int action);
int tcflow(int fd, int action);
int _tcflush(int fd, int queue);
int tcflush(int fd, int queue);
int _tcsendbreak(int fd, int duration);
int tcsendbreak(int fd, int duration);
pid_t _tcgetpgrp(int fd);
pid_t tcgetpgrp(int fd);
int _tcsetpgrp(int fd, pid_t pgrp);
int tcsetpgrp(int fd, pid_t pgrp);
pid_t _tcgetsid(int fd);
pid_t tcgetsid(int fd);
speed_t _cfgetospeed(const struct termios *t);
speed_t cfgetospeed(const struct termios *t);
speed_t _cfgetispeed(const struct termios *t);
speed_t cfgetispeed(const struct termios *t);
int _cfsetospeed(struct termios *t, speed_t speed);
int cfsetospeed(struct termios *t, speed_t speed);
int _cfsetispeed(struct termios *t, speed_t speed);
int cfsetispeed(struct termios *t, speed_t speed);

#ifdef __cplusplus
}
#endif

#endif
