/* Signals: numbers, dispositions, sets and the calls that manage them. */
#ifndef _SIGNAL_H
#define _SIGNAL_H

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Covers how a process chooses its reaction to a signal, holds signals back and sends them. A
   disposition is set by number, while blocking works on sets, which sigprocmask, sigsuspend and
   the sa_mask field share. A set has to be initialised with sigemptyset or sigfillset before
   single signals are added, removed or tested. */
#define SIGHUP 1
#define SIGINT 2
#define SIGQUIT 3
#define SIGILL 4
#define SIGTRAP 5
#define SIGIOT 6
#define SIGABRT 6
#define SIGEMT 7
#define SIGFPE 8
#define SIGKILL 9
#define SIGBUS 10
#define SIGSEGV 11
#define SIGSYS 12
#define SIGPIPE 13
#define SIGALRM 14
#define SIGTERM 15
#define SIGUSR1 16
#define SIGUSR2 17
#define SIGCLD 18
#define SIGCHLD 18
#define SIGPWR 19
#define SIGWINCH 20
#define SIGURG 21
#define SIGPOLL 22
#define SIGIO 22
#define SIGSTOP 23
#define SIGTSTP 24
#define SIGCONT 25
#define SIGTTIN 26
#define SIGTTOU 27
#define SIGVTALRM 28
#define SIGPROF 29
#define SIGXCPU 30
#define SIGXFSZ 31
/* One more than the highest number, so an array of NSIG elements can be indexed directly by
   signal, leaving slot 0 unused. */
#define NSIG 32
#define MAXSIG 31

typedef int sig_atomic_t;

/* These four are marker values cast to handler type, to be compared and passed but never called. */
#define SIG_ERR ((void (*)(int))-1)
#define SIG_DFL ((void (*)(int))0)
#define SIG_IGN ((void (*)(int))1)
#define SIG_HOLD ((void (*)(int))2)

/* sigprocmask operations. */
#define SIG_BLOCK 1
#define SIG_UNBLOCK 2
#define SIG_SETMASK 3

/* sigaction flags. */
#define SA_ONSTACK 0x00000001
#define SA_RESETHAND 0x00000002
#define SA_RESTART 0x00000004
#define SA_SIGINFO 0x00000008
#define SA_NODEFER 0x00000010
#define SA_NOCLDWAIT 0x00010000
#define SA_NOCLDSTOP 0x00020000

/* A set of signals: bit (n - 1) of word (n - 1) / 32 stands for signal n. */
typedef struct {
  /* SIGXFSZ (31) is bit 30 of word 0, so the signals above all fit in the first word; four words
     leave room for numbers up to 128. */
  unsigned long __sigbits[4];
} sigset_t;

union sigval {
  int sival_int;
  void *sival_ptr;
};

/* What a handler installed with SA_SIGINFO learns about the signal. */
typedef struct siginfo {
  int si_signo;
  int si_code;
  int si_errno;
  pid_t si_pid;   /* sender, for signals sent by a process */
  uid_t si_uid;
  void *si_addr;  /* faulting address, for SIGSEGV, SIGBUS, SIGILL, SIGFPE */
  int si_status;  /* exit status or signal, for SIGCHLD */
  union sigval si_value;
  int __si_pad[24];
} siginfo_t;

struct sigaction {
  int sa_flags;
  /* The two handler forms share storage, so only one can be set; SA_SIGINFO in sa_flags tells
     which signature applies. */
  union {
    void (*sa_handler)(int);
    void (*sa_sigaction)(int, siginfo_t *, void *);
  } __sa_u;
  sigset_t sa_mask;
  int sa_resv[2];
};
/* These let callers write act.sa_handler although the member sits inside the union. Being plain
   macros, they also rewrite any other identifier of the same name. */
#define sa_handler __sa_u.sa_handler
#define sa_sigaction __sa_u.sa_sigaction

/* Takes a signal and a handler and returns the previous handler, or SIG_ERR on failure. */
void (*signal(int sig, void (*handler)(int)))(int);
void (*_sigset(int sig, void (*handler)(int)))(int);
void (*sigset(int sig, void (*handler)(int)))(int);
int _sighold(int sig);
int sighold(int sig);
int _sigrelse(int sig);
int sigrelse(int sig);
int _sigignore(int sig);
int sigignore(int sig);
int _sigpause(int sig);
int sigpause(int sig);
int _sigaction(int sig, const struct sigaction *act, struct sigaction *old);
int sigaction(int sig, const struct sigaction *act, struct sigaction *old);
int _sigprocmask(int how, const sigset_t *set, sigset_t *old);
int sigprocmask(int how, const sigset_t *set, sigset_t *old);
int _sigsuspend(const sigset_t *set);
int sigsuspend(const sigset_t *set);
int _sigemptyset(sigset_t *set);
int sigemptyset(sigset_t *set);
int _sigfillset(sigset_t *set);
int sigfillset(sigset_t *set);
int _sigaddset(sigset_t *set, int sig);
int sigaddset(sigset_t *set, int sig);
int _sigdelset(sigset_t *set, int sig);
int sigdelset(sigset_t *set, int sig);
int _sigismember(const sigset_t *set, int sig);
int sigismember(const sigset_t *set, int sig);
int _kill(pid_t pid, int sig);
int kill(pid_t pid, int sig);
int raise(int sig);

#ifdef __cplusplus
}
#endif

#endif
