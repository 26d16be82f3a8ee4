// build-flags: -fno-builtin
/* When the engine's output reaches the descriptor: line-buffered streams
   at a newline, unbuffered streams at the end of each call, fully buffered
   ones when the buffer overflows; and failures of the write. The host's
   _write is replaced to watch every write. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

// Together these show both what went out since the last reset and in how many pieces: seen joins
// the recorded bytes, writes counts the calls.
static char seen[4096];
static int seen_len;
static int writes;
static int fail_fd = -1;

static long raw3(long nr, long a, long b, long c) {
  long r;
  __asm__ volatile("int $0x80" : "=a"(r) : "a"(nr), "b"(a), "c"(b), "d"(c) : "memory");
  return r;
}

int _write(int fd, const void *buf, unsigned n) {
  // Descriptor 2 goes straight to the kernel, so text sent there still appears and is neither
  // counted nor recorded.
  if (fd == 2) return (int)raw3(4, fd, (long)buf, n);
  if (fd == fail_fd) {
    errno = ENOSPC;
    return -1;
  }
  writes++;
  // A write that would not leave a spare byte in seen is counted but not stored. Full success is
  // returned either way, though nothing reaches the file.
  if (seen_len + n < sizeof seen) {
    memcpy(seen + seen_len, buf, n);
    seen_len += n;
  }
  return (int)n;
}

static void reset(void) {
  seen_len = 0;
  writes = 0;
  memset(seen, 0, sizeof seen);
}

static FILE *open_stream(const char *path, int mode) {
  FILE *f = fopen(path, "w");
  if (f && setvbuf(f, NULL, mode, 0) != 0) return NULL;
  return f;
}

int main(void) {
  FILE *f;

  test_case("line-buffered");
  f = open_stream("lbf", _IOLBF);
  CHECK(f != NULL);
  if (f) {
    reset();
    CHECK_INT(3, fprintf(f, "%s", "abc"));
    CHECK_INT(0, writes);
    // Codes 10 and 101 are a newline and 'e'. The newline sends the whole buffer out in one write,
    // the 'e' after it included: "abc" and "d\ne" make 6 bytes.
    CHECK_INT(3, fprintf(f, "d%c%c", 10, 101));
    CHECK_INT(1, writes);
    CHECK_MEM("abcd\ne", 6, seen, seen_len);
    CHECK_INT(0, fclose(f));
  }

  test_case("line-buffered stdout");
  CHECK_INT(0, setvbuf(stdout, NULL, _IOLBF, 0));
  reset();
  CHECK_INT(5, printf("%05d", 12));
  CHECK_INT(0, writes);
  CHECK_INT(1, printf("\n"));
  CHECK_INT(1, writes);
  CHECK_MEM("00012\n", 6, seen, seen_len);

  test_case("unbuffered");
  f = open_stream("nbf", _IONBF);
  CHECK(f != NULL);
  if (f) {
    reset();
    CHECK_INT(16, fprintf(f, "%d-%s-%3c", 12345, "abcdef", 122));
    CHECK_MEM("12345-abcdef-  z", 16, seen, seen_len);
    CHECK(writes >= 1);
    reset();
    CHECK_INT(2, fprintf(f, "ab"));
    CHECK_INT(1, writes);
    CHECK_MEM("ab", 2, seen, seen_len);
    CHECK_INT(0, fclose(f));
  }

  test_case("unbuffered write failure");
  f = open_stream("nbf2", _IONBF);
  CHECK(f != NULL);
  if (f) {
    fail_fd = fileno(f);
    CHECK_INT(-1, fprintf(f, "xy"));
    CHECK(ferror(f));
    /* The error bit stays: later calls report -1 too. */
    fail_fd = -1;
    CHECK_INT(-1, fprintf(f, "z"));
    fclose(f);
  }

  test_case("fully buffered overflow failure");
  f = open_stream("fbf", _IOFBF);
  CHECK(f != NULL);
  if (f) {
    static char big[3000];
    // The last byte of big stays zero and ends a string of 2999 characters. They do not fit behind
    // "small", so the write happens, and fails, inside fprintf.
    memset(big, 'w', sizeof big - 1);
    reset();
    CHECK_INT(5, fprintf(f, "small"));
    CHECK_INT(0, writes);
    fail_fd = fileno(f);
    CHECK_INT(-1, fprintf(f, "%s", big));
    CHECK(ferror(f));
    fail_fd = -1;
    fclose(f);
  }
  return test_end();
}
