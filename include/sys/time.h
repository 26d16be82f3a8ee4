/* Seconds and microseconds, descriptor sets, and the compatibility forms of
   select and the time of day. */
#ifndef _SYS_TIME_H
#define _SYS_TIME_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

struct timeval {
  long tv_sec;
  long tv_usec;
};

/* A descriptor set: descriptor d is bit d % 32 of word d / 32. */
#define FD_SETSIZE 1024
#define NFDBITS 32
typedef long fd_mask;
typedef struct fd_set {
  fd_mask fds_bits[FD_SETSIZE / NFDBITS];
} fd_set;

#define FD_SET(d, p) \
  ((p)->fds_bits[(d) / NFDBITS] |= (fd_mask)(1UL << ((d) % NFDBITS)))
#define FD_CLR(d, p) \
  ((p)->fds_bits[(d) / NFDBITS] &= (fd_mask) ~(1UL << ((d) % NFDBITS)))
#define FD_ISSET(d, p) \
  (((p)->fds_bits[(d) / NFDBITS] & (fd_mask)(1UL << ((d) % NFDBITS))) != 0)
#define FD_ZERO(p)                                            \
  do {                                                        \
    int _fd_i;                                                \
    for (_fd_i = 0; _fd_i < FD_SETSIZE / NFDBITS; _fd_i++)   \
      (p)->fds_bits[_fd_i] = 0;                               \
  } while (0)

/* Waits until a descriptor of the sets is ready or the time-out passes;
   the number of bits left set, 0 on time-out, -1 with errno. */
int _abi_select(int nfds, fd_set *readfds, fd_set *writefds,
                fd_set *exceptfds, struct timeval *timeout);
int _abi_gettimeofday(struct timeval *tp);
int _abi_settimeofday(struct timeval *tp);

/* The high-resolution timer's control request: HRT_TOFD with CLK_STD reads
   the time of day into the record in the caller's resolution. */
#define HRT_TOFD 1
#define CLK_STD 1
typedef struct hrtimes {
  unsigned long hrt_sec;
  long hrt_rem;
  unsigned long hrt_res;
} hrtimes_t;
int _abi_hrtcntl(int cmd, int clk, void *interval, void *hrtime);

#ifdef __cplusplus
}
#endif

#endif
