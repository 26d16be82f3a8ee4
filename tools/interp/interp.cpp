// amber-interp: the program interpreter of programs built by amber-cc in the
// build tree, so that they run as ./prog with nothing set in the
// environment. The kernel starts it in the program's place; it starts the
// machine's dynamic loader as a command on the same program, with amber's
// library and host runtime preloaded from the build tree, exactly as
// amber-run does:
//
//   /lib/ld-linux.so.2 --library-path LIB --preload "LIB/libc.so.1.1
//       LIB/libhost.so.1" --argv0 ARGV0 PROGRAM ARGS...
//
// A set-id program keeps its secure-execution mode: the kernel marks the
// loader's start secure as well (its effective ids still differ from the
// real ones), so the loader ignores the caller's settings, the host the
// AMBER_ ones, and the loader the preload list too: such a program runs only
// once the library is installed at its absolute path. The variables the loader would strip in that mode are left
// out here already, as the loader started by the kernel would leave them
// out: the loader run as a command stops on an assertion when it has to
// remove them itself. The paths given here are fixed when amber is built,
// like the run path amber-cc writes into every program.
#include "support/types.h"

using amber::u32;

namespace {

constexpr char loader[] = "/lib/ld-linux.so.2";
constexpr char libdir[] = AMBER_INTERP_LIBDIR;
constexpr char libc_name[] = "/libc.so.1.1";
constexpr char host_name[] = "/libhost.so.1";
constexpr u32 at_base = 7, at_secure = 23, at_execfn = 31;
constexpr int sys_exit = 1, sys_write = 4, sys_execve = 11;

long syscall3(long n, long a, long b, long c) {
  long r;
  asm volatile("int $0x80" : "=a"(r) : "a"(n), "b"(a), "c"(b), "d"(c) : "memory");
  return r;
}

[[noreturn]] void quit(int status) {
  for (;;) syscall3(sys_exit, status, 0, 0);
}

u32 length(const char* s) {
  u32 n = 0;
  while (s[n]) ++n;
  return n;
}

void say(const char* s) { syscall3(sys_write, 2, reinterpret_cast<long>(s), length(s)); }
void say(const char* a, const char* b, const char* c) {
  say(a);
  say(b);
  say(c);
}

bool starts_with(const char* s, const char* prefix) {
  while (*prefix && *s == *prefix) ++s, ++prefix;
  return !*prefix;
}

// The variables the loader refuses in secure-execution mode: its own (LD_*)
// and those its manual names as unsafe for set-id programs.
bool unsafe_for_set_id(const char* var) {
  // Character arrays, not pointers: this program is not relocated.
  static constexpr char names[][20] = {
      "LD_", "GLIBC_TUNABLES=", "GCONV_PATH=", "GETCONF_DIR=", "HOSTALIASES=",
      "LOCALDOMAIN=", "LOCPATH=", "MALLOC_TRACE=", "NIS_PATH=", "NLSPATH=",
      "RESOLV_HOST_CONF=", "RES_OPTIONS=", "TMPDIR=", "TZDIR="};
  for (const char* n : names)
    if (starts_with(var, n)) return true;
  return false;
}

char* append(char* to, const char* s) {
  while (*s) *to++ = *s++;
  return to;
}

}  // namespace

extern "C" [[noreturn]] void interp_main(long* stack) {
  int argc = static_cast<int>(stack[0]);
  char** argv = reinterpret_cast<char**>(stack + 1);
  char** envp = argv + argc + 1;
  char** e = envp;
  while (*e) ++e;
  const char* program = nullptr;
  bool secure = false, interpreting = false;
  for (u32* aux = reinterpret_cast<u32*>(e + 1); aux[0] != 0; aux += 2) {
    if (aux[0] == at_execfn) program = reinterpret_cast<const char*>(aux[1]);
    if (aux[0] == at_secure) secure = aux[1] != 0;
    if (aux[0] == at_base) interpreting = aux[1] != 0;
  }
  const char* name = argc > 0 ? argv[0] : "program";
  // Started as a command (no interpreter base), there is no program to run.
  if (!interpreting) {
    say("amber-interp: the program interpreter of programs built by amber-cc;", "",
        " run such a program instead\n");
    quit(2);
  }
  if (!program) {
    say("amber-interp: ", name, ": the kernel gave no program path\n");
    quit(127);
  }
  // The preload list: "LIB/libc.so.1.1 LIB/libhost.so.1".
  char preload[2 * sizeof libdir + sizeof libc_name + sizeof host_name];
  char* p = append(preload, libdir);
  p = append(p, libc_name);
  *p++ = ' ';
  p = append(p, libdir);
  p = append(p, host_name);
  *p = '\0';

  constexpr int fixed = 8;
  // The new vector lives on this stack: argc + fixed + 1 pointers.
  const char** args = static_cast<const char**>(__builtin_alloca((argc + fixed + 1) * sizeof(char*)));
  int n = 0;
  args[n++] = loader;
  args[n++] = "--library-path";
  args[n++] = libdir;
  args[n++] = "--preload";
  args[n++] = preload;
  args[n++] = "--argv0";
  args[n++] = name;
  args[n++] = program;
  for (int i = 1; i < argc; ++i) args[n++] = argv[i];
  args[n] = nullptr;
  if (secure) {  // compacted in place: the vector is ours now
    char** to = envp;
    for (char** from = envp; *from; ++from)
      if (!unsafe_for_set_id(*from)) *to++ = *from;
    *to = nullptr;
  }
  long r = syscall3(sys_execve, reinterpret_cast<long>(loader), reinterpret_cast<long>(args),
                    reinterpret_cast<long>(envp));
  (void)r;
  say("amber-interp: cannot start ", loader, "\n");
  quit(127);
}
