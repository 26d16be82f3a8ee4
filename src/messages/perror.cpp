// perror: the caller's text, the separator and the text of errno, each
// written straight to descriptor 2.
#include <errno.h>
#include <nl_types.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

// The host's default error texts.
extern "C" {
extern const char _sys_errs[];
extern const int _sys_index[];
extern const int _sys_num_err;
}

namespace {
constexpr char syserr_catalogue[9] = "kvsyserr";

void put(const char* s) { _write(2, s, unsigned(strlen(s))); }
}  // namespace

extern "C" void perror(const char* s) {
  int e = errno;
  const char* message =
      e < 0 || e >= _sys_num_err
          ? __gtxt(syserr_catalogue, 1, "Unknown error")
          : __gtxt(syserr_catalogue, e + 3, _sys_errs + _sys_index[e]);
  if (s && *s) {
    put(s);
    put(__gtxt(syserr_catalogue, 2, ": "));
  }
  put(message);
  _write(2, "\n", 1);
}
