// Raw Linux i386 system calls through the kernel entry of kernel/entry.h.
//
// Every call returns the kernel's raw result: a value in [-4095, -1] is a
// negated Linux error number. `result()` turns that into the system's
// failure convention (-1 and errno in this system's numbering).
#pragma once

#include "kernel/entry.h"
#include "support/types.h"

namespace host {

using amber::i32;
using amber::u32;

// Linux i386 system-call numbers used by the host.
namespace nr {
inline constexpr i32 exit = 1, fork = 2, read = 3, write = 4, open = 5,
                     close = 6, waitpid = 7, creat = 8, link = 9, unlink = 10,
                     execve = 11, chdir = 12, time = 13, mknod = 14,
                     chmod = 15, lseek = 19, getpid = 20, getuid = 24,
                     stime = 25, alarm = 27, pause = 29, access = 33,
                     kill = 37, rename = 38, mkdir = 39, rmdir = 40, dup = 41,
                     pipe = 42, times = 43, brk = 45, getgid = 47,
                     geteuid = 49, getegid = 50, ioctl = 54, fcntl = 55,
                     setpgid = 57, umask = 60, dup2 = 63, getppid = 64,
                     getpgrp = 65, setsid = 66, gettimeofday = 78,
                     settimeofday = 79, symlink = 83, readlink = 85,
                     munmap = 91, fchmod = 94, statfs = 99, wait4 = 114,
                     sysinfo = 116, uname = 122, mprotect = 125,
                     getpgid = 132, llseek = 140, getdents = 141,
                     newselect = 142, fsync = 118, getsid = 147,
                     nanosleep = 162, poll = 168, rt_sigreturn = 173,
                     rt_sigaction = 174, rt_sigprocmask = 175,
                     rt_sigpending = 176, rt_sigsuspend = 179, getcwd = 183,
                     vfork = 190, ugetrlimit = 191, mmap2 = 192,
                     stat64 = 195, lstat64 = 196, fstat64 = 197,
                     getdents64 = 220, fcntl64 = 221, gettid = 224,
                     exit_group = 252, clock_gettime = 265, tgkill = 270,
                     openat = 295, mremap = 163, setitimer = 104,
                     getitimer = 105, getrlimit = 76, setrlimit = 75,
                     setuid = 23, setgid = 46, getgroups = 80,
                     getuid32 = 199, getgid32 = 200, geteuid32 = 201,
                     getegid32 = 202, setuid32 = 213, setgid32 = 214,
                     sigaltstack = 186, fchdir = 133, nice = 34,
                     setpriority = 97, getpriority = 96, sync = 36,
                     writev = 146, msync = 144, mlock = 150, munlock = 151,
                     mlockall = 152, munlockall = 153, madvise = 219;
}  // namespace nr

inline i32 sys(i32 n) {
  i32 r;
  asm volatile("call *%[entry]" : "=a"(r) : [entry] "m"(__host_kernel_entry), "a"(n) : "memory");
  return r;
}
inline i32 sys(i32 n, u32 a) {
  i32 r;
  asm volatile("call *%[entry]" : "=a"(r) : [entry] "m"(__host_kernel_entry), "a"(n), "b"(a) : "memory");
  return r;
}
inline i32 sys(i32 n, u32 a, u32 b) {
  i32 r;
  asm volatile("call *%[entry]" : "=a"(r) : [entry] "m"(__host_kernel_entry), "a"(n), "b"(a), "c"(b) : "memory");
  return r;
}
inline i32 sys(i32 n, u32 a, u32 b, u32 c) {
  i32 r;
  asm volatile("call *%[entry]"
               : "=a"(r)
               : [entry] "m"(__host_kernel_entry), "a"(n), "b"(a), "c"(b), "d"(c)
               : "memory");
  return r;
}
inline i32 sys(i32 n, u32 a, u32 b, u32 c, u32 d) {
  i32 r;
  asm volatile("call *%[entry]"
               : "=a"(r)
               : [entry] "m"(__host_kernel_entry), "a"(n), "b"(a), "c"(b), "d"(c), "S"(d)
               : "memory");
  return r;
}
inline i32 sys(i32 n, u32 a, u32 b, u32 c, u32 d, u32 e) {
  i32 r;
  asm volatile("call *%[entry]"
               : "=a"(r)
               : [entry] "m"(__host_kernel_entry), "a"(n), "b"(a), "c"(b), "d"(c), "S"(d), "D"(e)
               : "memory");
  return r;
}
// Six arguments need EBP, which inline assembly cannot name: in syscall6.S.
extern "C" i32 __host_sys6(i32 n, u32 a, u32 b, u32 c, u32 d, u32 e, u32 f)
    __attribute__((visibility("hidden")));

// Arguments are passed as 32-bit words whatever their C type.
template <typename T> inline u32 word(T v) {
  if constexpr (__is_same(T, decltype(nullptr)))
    return 0;
  else if constexpr (amber::is_pointer<T>)
    return reinterpret_cast<u32>(v);
  else
    return static_cast<u32>(v);
}

template <typename... A> inline i32 call(i32 n, A... a) {
  return sys(n, word(a)...);
}

inline bool failed(i32 r) { return static_cast<u32>(r) > 0xfffff000u; }

// Linux error number to this system's, and the failure convention.
int system_errno(int linux_errno) __attribute__((visibility("hidden")));
i32 fail(i32 raw) __attribute__((visibility("hidden")));  // sets errno, -1
inline i32 result(i32 raw) { return failed(raw) ? fail(raw) : raw; }

}  // namespace host
