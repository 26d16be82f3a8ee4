/* Directory entries and the directory stream. */
#ifndef _DIRENT_H
#define _DIRENT_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One directory entry, as _abi_getdents returns them back to back: the
   name starts at byte 10, is NUL-terminated, and d_reclen (a multiple of
   4) is the distance to the next entry. d_off is the position of the
   next entry, for seekdir. */
struct dirent {
  ino_t d_ino;
  off_t d_off;
  unsigned short d_reclen;
  char d_name[1];
};

#define DIRBUF 1048

/* A directory stream: the descriptor, the position in and size of the
   buffered entries, the buffer, and the position of the next entry. */
typedef struct {
  int dd_fd;
  int dd_loc;
  int dd_size;
  char *dd_buf;
  off_t dd_off;
} DIR;

DIR *_opendir(const char *path);
DIR *opendir(const char *path);
struct dirent *_readdir(DIR *dir);
struct dirent *readdir(DIR *dir);
long _telldir(DIR *dir);
long telldir(DIR *dir);
void _seekdir(DIR *dir, long pos);
void seekdir(DIR *dir, long pos);
int _closedir(DIR *dir);
int closedir(DIR *dir);

int _abi_getdents(int fd, struct dirent *buf, unsigned nbytes);

#ifdef __cplusplus
}
#endif

#endif
