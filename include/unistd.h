/* Descriptors, processes and the other POSIX services of the host. */
#ifndef _UNISTD_H
#define _UNISTD_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define _AMBER_NEED_NULL
#include <sys/_common.h>

#define STDIN_FILENO 0
#define STDOUT_FILENO 1
#define STDERR_FILENO 2

#ifndef SEEK_SET
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2
#endif

#define F_OK 0
#define X_OK 1
#define W_OK 2
#define R_OK 4

extern char **environ;
extern char **_environ;

int _read(int fd, void *buf, unsigned n);
int read(int fd, void *buf, unsigned n);
int _write(int fd, const void *buf, unsigned n);
int write(int fd, const void *buf, unsigned n);
int _close(int fd);
int close(int fd);
off_t _lseek(int fd, off_t offset, int whence);
off_t lseek(int fd, off_t offset, int whence);
int _unlink(const char *path);
int unlink(const char *path);
int _access(const char *path, int mode);
int access(const char *path, int mode);
int _dup(int fd);
int dup(int fd);
int _dup2(int fd, int target);
int dup2(int fd, int target);
int _pipe(int fds[2]);
int pipe(int fds[2]);
int _chdir(const char *path);
int chdir(const char *path);
char *_getcwd(char *buf, size_t size);
char *getcwd(char *buf, size_t size);
int _isatty(int fd);
int isatty(int fd);
char *_ttyname(int fd);
char *ttyname(int fd);
char *_getlogin(void);
char *getlogin(void);

pid_t _fork(void);
pid_t fork(void);
int _execl(const char *path, const char *arg, ...);
int execl(const char *path, const char *arg, ...);
int _execv(const char *path, char *const argv[]);
int execv(const char *path, char *const argv[]);
int _execve(const char *path, char *const argv[], char *const envp[]);
int execve(const char *path, char *const argv[], char *const envp[]);
void _exit(int status) __attribute__((__noreturn__));
pid_t _getpid(void);
pid_t getpid(void);
uid_t _getuid(void);
uid_t getuid(void);
uid_t _geteuid(void);
uid_t geteuid(void);
gid_t _getgid(void);
gid_t getgid(void);
int _setuid(uid_t uid);
int setuid(uid_t uid);
int _setgid(gid_t gid);
int setgid(gid_t gid);
pid_t _getsid(pid_t pid);
pid_t getsid(pid_t pid);
pid_t _getpgrp(void);
pid_t getpgrp(void);
pid_t _setsid(void);
pid_t setsid(void);
unsigned _alarm(unsigned seconds);
unsigned alarm(unsigned seconds);
int _stime(const time_t *t);
int stime(const time_t *t);

/* Option parsing. */
extern char *optarg;
extern int optind, opterr, optopt;
extern int _sp;
int getopt(int argc, char *const argv[], const char *optstring);

/* Suspends for a number of seconds; the seconds not slept. */
unsigned _sleep(unsigned seconds);
unsigned sleep(unsigned seconds);

/* Record locks relative to the current position. */
#define F_ULOCK 0
#define F_LOCK 1
#define F_TLOCK 2
#define F_TEST 3
int _lockf(int fd, int function, off_t size);
int lockf(int fd, int function, off_t size);

/* The index of the calling terminal's entry in the login records, or -1. */
int _abi_ttyslot(void);

/* A child that shares the caller's memory and stack until it executes or
   exits: 0 in the child, the child's process id in the parent, -1 with
   errno on failure. It returns twice, like setjmp. */
pid_t _abi_vfork(void) __attribute__((__returns_twice__));

#ifdef __cplusplus
}
#endif

#endif
