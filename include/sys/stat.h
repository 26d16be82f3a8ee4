/* File status: the version-2 status record and the calls that fill it. */
#ifndef _SYS_STAT_H
#define _SYS_STAT_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Layout version of struct stat that these declarations describe. */
#define _STAT_VER 2

/* Describes the status record that the host fills and wraps the host's versioned calls under their
   usual names. The inline wrappers put _STAT_VER in front of the caller's arguments, so a program
   passes along the layout it was compiled with. Callers then test st_mode with the S_IS macros.
   Field order, padding and sizes belong to that version, and changing them alone would make the
   two sides disagree on offsets. */
#define _ST_FSTYPSZ 16

struct stat {
  dev_t st_dev;
  long st_pad1[3];
  ino_t st_ino;
  mode_t st_mode;
  nlink_t st_nlink;
  uid_t st_uid;
  gid_t st_gid;
  dev_t st_rdev;
  long st_pad2[2];
  off_t st_size;
  long st_pad3;
  timestruc_t st_atim;
  timestruc_t st_mtim;
  timestruc_t st_ctim;
  long st_blksize;
  blkcnt_t st_blocks;
  char st_fstype[_ST_FSTYPSZ];
  long st_pad4[8];
};

/* Macros onto the seconds of the full time stamps, so these names cannot serve as ordinary
   identifiers once the header is included. */
#define st_atime st_atim.tv_sec
#define st_mtime st_mtim.tv_sec
#define st_ctime st_ctim.tv_sec

#define S_IFMT 0xF000
#define S_IFIFO 0x1000
#define S_IFCHR 0x2000
#define S_IFDIR 0x4000
#define S_IFNAM 0x5000
#define S_IFBLK 0x6000
#define S_IFREG 0x8000
#define S_IFLNK 0xA000
#define S_IFSOCK 0xC000

#define S_ISUID 04000
#define S_ISGID 02000
#define S_ISVTX 01000
#define S_IRWXU 00700
#define S_IRUSR 00400
#define S_IWUSR 00200
#define S_IXUSR 00100
#define S_IRWXG 00070
#define S_IRGRP 00040
#define S_IWGRP 00020
#define S_IXGRP 00010
#define S_IRWXO 00007
#define S_IROTH 00004
#define S_IWOTH 00002
#define S_IXOTH 00001

/* The file type is a value in the top four bits, not a set of flags, so it is masked and compared
   whole. S_IFBLK (0x6000) contains the S_IFDIR bit (0x4000), and a bare & test would take a block
   device for a directory. */
#define S_ISFIFO(m) (((m) & S_IFMT) == S_IFIFO)
#define S_ISCHR(m) (((m) & S_IFMT) == S_IFCHR)
#define S_ISDIR(m) (((m) & S_IFMT) == S_IFDIR)
#define S_ISBLK(m) (((m) & S_IFMT) == S_IFBLK)
#define S_ISREG(m) (((m) & S_IFMT) == S_IFREG)
#define S_ISLNK(m) (((m) & S_IFMT) == S_IFLNK)
#define S_ISSOCK(m) (((m) & S_IFMT) == S_IFSOCK)

/* The host's versioned status calls. */
int _xstat(int version, const char *path, struct stat *buf);
int _lxstat(int version, const char *path, struct stat *buf);
int _fxstat(int version, int fd, struct stat *buf);
int _xmknod(int version, const char *path, mode_t mode, dev_t dev);

int _chmod(const char *path, mode_t mode);
int chmod(const char *path, mode_t mode);
int _fchmod(int fd, mode_t mode);
int fchmod(int fd, mode_t mode);
int _mkdir(const char *path, mode_t mode);
int mkdir(const char *path, mode_t mode);
mode_t _umask(mode_t mask);
mode_t umask(mode_t mask);

/* Can share its name with struct stat because C keeps struct tags in a separate name space. */
static __inline__ int stat(const char *path, struct stat *buf) {
  return _xstat(_STAT_VER, path, buf);
}
static __inline__ int lstat(const char *path, struct stat *buf) {
  return _lxstat(_STAT_VER, path, buf);
}
static __inline__ int fstat(int fd, struct stat *buf) {
  return _fxstat(_STAT_VER, fd, buf);
}
static __inline__ int mknod(const char *path, mode_t mode, dev_t dev) {
  return _xmknod(_STAT_VER, path, mode, dev);
}

int _mkfifo(const char *path, mode_t mode);
int mkfifo(const char *path, mode_t mode);

#ifdef __cplusplus
}
#endif

#endif
