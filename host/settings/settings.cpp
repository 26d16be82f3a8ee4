// Secure-execution mode, decided at start-up, and the lookup of settings in
// the environment.
#include "settings/settings.h"

#include "kernel/auxv.h"

extern "C" char** _environ;

namespace host::settings {
namespace {

enum class Mode : unsigned char { undecided, ordinary, secure };

Mode mode = Mode::undecided;
char** loader_environment = nullptr;

// Among the host's first initialisers (priority 101); one that reads a
// setting takes a later priority. A vector without an AT_SECURE entry cannot
// show that the program is ordinary, so it counts as secure.
__attribute__((constructor(101))) void decide_mode(int, char**, char** envp) {
  if (!envp) return;
  loader_environment = envp;
  mode = auxv::value(envp, auxv::Type::secure, 1) == 0 ? Mode::ordinary
                                                        : Mode::secure;
}

}  // namespace

bool secure() { return mode != Mode::ordinary; }

bool started() { return _environ != nullptr; }

const char* get(Name name) {
  if (secure()) return nullptr;
  char** env = _environ ? _environ : loader_environment;
  if (!env) return nullptr;
  const char* want = name.text();
  const int n = name.length();
  for (; *env; ++env) {
    const char* v = *env;
    int i = 0;
    while (i < n && v[i] == want[i]) ++i;
    if (i == n && v[n] == '=') return v + n + 1;
  }
  return nullptr;
}

}  // namespace host::settings
