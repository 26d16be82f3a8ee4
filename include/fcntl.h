/* File control: open flags, fcntl commands and the lock record. */
#ifndef _FCNTL_H
#define _FCNTL_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Open flags. */
#define O_RDONLY 0
#define O_WRONLY 1
#define O_RDWR 2
#define O_ACCMODE 3
#define O_NDELAY 0x04
#define O_APPEND 0x08
#define O_SYNC 0x10
#define O_DSYNC 0x40
#define O_NONBLOCK 0x80
#define O_CREAT 0x100
#define O_TRUNC 0x200
#define O_EXCL 0x400
#define O_NOCTTY 0x800
#define O_RSYNC 0x8000

/* fcntl commands. */
#define F_DUPFD 0
#define F_GETFD 1
#define F_SETFD 2
#define F_GETFL 3
#define F_SETFL 4
#define F_SETLK 6
#define F_SETLKW 7
#define F_GETLK 14

/* Descriptor flags. */
#define FD_CLOEXEC 1

/* Lock types. */
#define F_RDLCK 1
#define F_WRLCK 2
#define F_UNLCK 3

/* The lock record of F_GETLK, F_SETLK and F_SETLKW: 36 bytes. */
struct flock {
  short l_type;
  short l_whence;
  off_t l_start;
  off_t l_len;
  long l_sysid;
  pid_t l_pid;
  long l_pad[4];
};

int _open(const char *path, int flags, ...);
int open(const char *path, int flags, ...);
int _creat(const char *path, mode_t mode);
int creat(const char *path, mode_t mode);
int _fcntl(int fd, int cmd, ...);
int fcntl(int fd, int cmd, ...);

#ifdef __cplusplus
}
#endif

#endif
