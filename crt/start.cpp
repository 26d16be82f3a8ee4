// Program start-up: environment and argument vector, the program's own
// initialisers, main, exit.

extern "C" {
extern char** _environ;
extern char** ___Argv;
int atexit(void (*)());
[[noreturn]] void exit(int);
int main(int, char**, char**);

using init_fn = void (*)(int, char**, char**);
extern init_fn __init_array_start[] __attribute__((visibility("hidden")));
extern init_fn __init_array_end[] __attribute__((visibility("hidden")));
using fini_fn = void (*)();
extern fini_fn __fini_array_start[] __attribute__((visibility("hidden")));
extern fini_fn __fini_array_end[] __attribute__((visibility("hidden")));
}

namespace {

// The dynamic loader runs the program's initialisers itself when it was
// started as a command (`ld.so prog`), but leaves them to the start-up code
// when the kernel started the program. This entry, first in the program's
// initialiser array, tells the two apart.
bool loader_ran_initialisers;
void mark_loader_init(int, char**, char**) { loader_ran_initialisers = true; }
__attribute__((section(".init_array.00000"), used))
init_fn mark_entry = mark_loader_init;

void run(init_fn* first, init_fn* last, int argc, char** argv, char** envp) {
  for (init_fn* f = first; f != last; ++f) (*f)(argc, argv, envp);
}

// The program's finalisers, last registered first.
void run_finalisers() {
  for (fini_fn* f = __fini_array_end; f != __fini_array_start;) (*--f)();
}

}  // namespace

extern "C" [[noreturn]] __attribute__((visibility("hidden"), used)) void
__amber_start(long* sp, void (*loader_fini)()) {
  int argc = static_cast<int>(sp[0]);
  char** argv = reinterpret_cast<char**>(sp + 1);
  char** envp = argv + argc + 1;
  _environ = envp;
  ___Argv = argv;
  // The program's finalisers run from the exit path, before the streams
  // are flushed, so what they print is not lost. The loader's own finaliser
  // (passed in EDX) is not used: it expects the loader's companion C library
  // in the process, and amber's shared objects have no finalisers.
  (void)loader_fini;
  atexit(run_finalisers);
  if (!loader_ran_initialisers)
    run(__init_array_start, __init_array_end, argc, argv, envp);
  exit(main(argc, argv, envp));
}
