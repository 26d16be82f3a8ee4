/* Waiting for child processes and decoding their status. */
#ifndef _SYS_WAIT_H
#define _SYS_WAIT_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* waitpid options. */
#define WUNTRACED 0x04
#define WCONTINUED 0x08
#define WNOHANG 0x40
#define WNOWAIT 0x80

/* The status word: exit code in bits 8-15 when bits 0-7 are 0; the
   terminating signal in bits 0-6 (0x80: core dumped); 0x7f in bits 0-7 and
   the stopping signal in bits 8-15 when stopped; 0xffff when continued. */
#define WIFEXITED(s) (((s) & 0xff) == 0)
#define WEXITSTATUS(s) (((s) >> 8) & 0xff)
#define WIFSIGNALED(s) (((s) & 0xff) != 0 && ((s) & 0xff) != 0x7f)
#define WTERMSIG(s) ((s) & 0x7f)
#define WCOREDUMP(s) ((s) & 0x80)
#define WIFSTOPPED(s) (((s) & 0xff) == 0x7f && ((s) & 0xff00) != 0)
#define WSTOPSIG(s) (((s) >> 8) & 0x7f)
#define WIFCONTINUED(s) (((s) & 0xffff) == 0xffff)

pid_t _wait(int *status);
pid_t wait(int *status);
pid_t _waitpid(pid_t pid, int *status, int options);
pid_t waitpid(pid_t pid, int *status, int options);

#ifdef __cplusplus
}
#endif

#endif
