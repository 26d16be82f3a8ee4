/* Host calls of the security and generic system-call interfaces. */
#ifndef _SYS_HOSTCALLS_H
#define _SYS_HOSTCALLS_H

#ifdef __cplusplus
extern "C" {
#endif

/* Security-system requests and process privileges. The host has no such
   facility: both fail with ENOSYS. */
int _secsys(int cmd, void *arg);
int _procpriv(int cmd, void *privs, int count);

/* A system call by this system's number: the gate's calls (81 getdents,
   119 vfork, 139 sysinfo) and the high-resolution timer's control request
   (109 with 0, then cmd 1 and clock 1: the time of day into the record
   {seconds, remainder, resolution} in the caller's resolution) are served;
   other numbers fail with ENOSYS. */
int _abi_syscall(int number, ...);

/* Sampling of the program counter: every 10 ms of CPU time the 16-bit
   counter for the interrupted address is incremented in buf, counter
   ((pc - offset) / 2) * scale / 65536; a scale of 0 or 1 turns it off. */
int _profil(unsigned short *buf, unsigned bufsiz, unsigned offset,
            unsigned scale);

#ifdef __cplusplus
}
#endif

#endif
