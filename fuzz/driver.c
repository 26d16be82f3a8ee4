/* The fuzz program around one target: guards the library's allocations,
   starts the coverage runtime, reads one input (the file named by the
   argument, or standard input), places it against a guard page and hands
   it to the target's fuzz_one. */
#include <fcntl.h>
#include <unistd.h>

#include "guarded.h"
#include "runtime/runtime.h"

int fuzz_one(const unsigned char *data, unsigned size);

enum { input_limit = 1 << 20 };
static unsigned char input[input_limit];

int main(int argc, char **argv) {
  int fd = 0;
  unsigned size = 0;
  unsigned char *data;
  fuzz_guard_allocations();
  amber_fuzz_start();
  if (argc > 1 && (fd = open(argv[1], O_RDONLY)) < 0) return 2;
  while (size < input_limit) {
    int n = read(fd, input + size, input_limit - size);
    if (n <= 0) break;
    size += n;
  }
  data = fuzz_guarded(input, size);
  if (!data) return 2;
  return fuzz_one(data, size);
}
