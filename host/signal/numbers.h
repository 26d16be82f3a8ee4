// Signal numbers: this system's (as in <signal.h>) and Linux's, translated
// both ways through tables derived from one list of pairs.
#pragma once

#include <signal.h>

namespace host::sig {

inline constexpr int linux_nsig = 65;  // Linux signals 1-64

struct Pair {
  signed char system_number;
  signed char linux_number;
};

inline constexpr Pair pairs[] = {
    {SIGHUP, 1},     {SIGINT, 2},    {SIGQUIT, 3},    {SIGILL, 4},
    {SIGTRAP, 5},    {SIGABRT, 6},   {SIGFPE, 8},     {SIGKILL, 9},
    {SIGBUS, 7},     {SIGSEGV, 11},  {SIGSYS, 31},    {SIGPIPE, 13},
    {SIGALRM, 14},   {SIGTERM, 15},  {SIGUSR1, 10},   {SIGUSR2, 12},
    {SIGCHLD, 17},   {SIGPWR, 30},   {SIGWINCH, 28},  {SIGURG, 23},
    {SIGPOLL, 29},   {SIGSTOP, 19},  {SIGTSTP, 20},   {SIGCONT, 18},
    {SIGTTIN, 21},   {SIGTTOU, 22},  {SIGVTALRM, 26}, {SIGPROF, 27},
    {SIGXCPU, 24},   {SIGXFSZ, 25},
};

struct Tables {
  signed char to_linux[NSIG] = {};
  signed char to_system[linux_nsig] = {};
  constexpr Tables() {
    for (const Pair& p : pairs) {
      to_linux[p.system_number] = p.linux_number;
      to_system[p.linux_number] = p.system_number;
    }
  }
};
inline constexpr Tables tables;

// 0 when the signal has no counterpart (SIGEMT on Linux, SIGSTKFLT and the
// real-time signals here); signal 0 stays 0 (the existence probe of kill).
constexpr int to_linux(int s) {
  return s > 0 && s < NSIG ? tables.to_linux[s] : 0;
}
constexpr int to_system(int l) {
  return l > 0 && l < linux_nsig ? tables.to_system[l] : 0;
}

static_assert(to_linux(SIGUSR1) == 10 && to_system(17) == SIGCHLD);
static_assert(to_linux(SIGEMT) == 0);

// The signals whose default action is to be ignored: on this system
// SIGCHLD, SIGPWR, SIGWINCH and SIGURG; on Linux the same but SIGPWR, which
// ends the process there (SIGCONT, which continues, is left out of both).
// While the program leaves such a signal at its default, the host gives it
// the kernel's SIG_IGN; for an exec it puts SIG_DFL back, since an ignored
// signal would stay ignored in the new program.
inline constexpr int ignored_by_default[] = {SIGCHLD, SIGPWR, SIGWINCH, SIGURG};
inline constexpr int linux_ignored_by_default[] = {17, 23, 28};

constexpr bool default_needs_ignore(int s) {
  bool here = false, there = false;
  for (int i : ignored_by_default) here = here || i == s;
  for (int l : linux_ignored_by_default) there = there || l == to_linux(s);
  return here && !there;
}
static_assert(default_needs_ignore(SIGPWR));
static_assert(!default_needs_ignore(SIGCHLD) && !default_needs_ignore(SIGWINCH) &&
              !default_needs_ignore(SIGURG) && !default_needs_ignore(SIGTERM));

}  // namespace host::sig
