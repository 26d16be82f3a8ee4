/* The host's ioctl and the general descriptor requests. */
#ifndef _SYS_IOCTL_H
#define _SYS_IOCTL_H

#ifdef __cplusplus
extern "C" {
#endif

/* Bytes waiting to be read (int result); non-blocking mode on or off. */
#define FIONREAD 0x4004667f
#define FIONBIO 0x8004667e

int _ioctl(int fd, int request, ...);
int ioctl(int fd, int request, ...);

#ifdef __cplusplus
}
#endif

#endif
