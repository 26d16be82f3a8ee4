/* Host calls replaced by the test: a close that fails, an open that hands
   out descriptor 256, and a free that is watched. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

/* Replaces the program's _close and _open and hooks _libc_free, so that stdio's own calls to the
   host arrive here. Each scenario arms a global, calls fopen or fclose, then compares the recorded
   calls with what the stream record shows. The counters are shared by the scenarios, so they have
   to be zeroed just before the call being watched. */
static int close_fails;    /* descriptor whose close fails, or -1 */
static int closed[8];
static int close_calls;
static int open_gives = -1; /* descriptor to hand out instead of opening */
static void *freed[8];
static int free_calls;
static void (*real_free)(void *);

/* Enters the kernel directly, so the replaced _open and _close can do real work without calling
   themselves. The result is the kernel's own: a negative value is an error, and errno is left
   alone. */
static long raw3(long nr, long a, long b, long c) {
  long r;
  __asm__ volatile("int $0x80" : "=a"(r) : "a"(nr), "b"(a), "c"(b), "d"(c) : "memory");
  return r;
}

int _close(int fd) {
  if (close_calls < 8) closed[close_calls] = fd;
  close_calls++;
  /* The descriptor is really closed even when a failure is reported below, so the injected error
     does not use up descriptors. */
  raw3(6, fd, 0, 0);
  if (fd == close_fails) {
    errno = EIO;
    return -1;
  }
  return 0;
}

/* Only what this test opens: read-only, or write-create-truncate. */
int _open(const char *path, int flags, ...) {
  long r;
  if (open_gives >= 0) return open_gives;
  /* The header's flag names are compared, but the kernel gets Linux numbers: 01101 is write-only
     01, create 0100 and truncate 01000. */
  r = raw3(5, (long)path, flags == (O_WRONLY | O_CREAT | O_TRUNC) ? 01101 : 0, 0666);
  if (r < 0) {
    errno = ENOENT;
    return -1;
  }
  return (int)r;
}

static void watch_free(void *p) {
  if (free_calls < 8) freed[free_calls] = p;
  free_calls++;
  real_free(p);
}

static void failing_close(void) {
  FILE *f;
  unsigned char *base;
  test_case("fclose with a failing close");
  f = fopen("data", "w");
  CHECK(f != NULL);
  if (!f) return;
  CHECK_INT(3, fwrite("abc", 1, 3, f));
  /* Saved now because fclose sets _base to null. The allocated block starts 4 bytes before _base,
     which is the address the free must receive. */
  base = f->_base;
  CHECK(f->_flag & _IOMYBUF);
  close_fails = f->_file;
  close_calls = free_calls = 0;
  CHECK_INT(EOF, fclose(f));
  CHECK_INT(1, close_calls);
  CHECK_INT(0, f->_flag);
  CHECK(f->_base == NULL && f->_ptr == NULL);
  CHECK_INT(0, f->_cnt);
  CHECK_INT(1, free_calls);
  CHECK(freed[0] == base - 4);
  close_fails = -1;
  /* The bytes were flushed before the close. */
  f = fopen("data", "r");
  CHECK(f != NULL);
  if (f) {
    char buf[8] = {0};
    CHECK_INT(3, fread(buf, 1, 8, f));
    CHECK_STR("abc", buf);
    CHECK_INT(0, fclose(f));
  }
}

static void descriptor_256(void) {
  FILE *f;
  int free_before = 0, i;
  test_case("fopen getting descriptor 256");
  /* Free records are added here and subtracted after the fopen, so the sum returns to 0 only if
     the failed open kept no record. */
  for (i = 3; i < 60; i++) free_before += __iob[i]._flag == 0;
  open_gives = 256;
  close_calls = 0;
  errno = 0;
  f = fopen("data", "r");
  open_gives = -1;
  CHECK(f == NULL);
  CHECK_INT(EMFILE, errno);
  CHECK_INT(1, close_calls);
  CHECK_INT(256, closed[0]);
  for (i = 3; i < 60; i++) free_before -= __iob[i]._flag == 0;
  CHECK_INT(0, free_before);
  test_case("fopen getting descriptor 255");
  open_gives = 255;
  close_calls = 0;
  f = fopen("data", "r");
  open_gives = -1;
  CHECK(f != NULL);
  CHECK_INT(0, close_calls);
  if (f) {
    CHECK_INT(255, fileno(f));
    /* Descriptor 255 was never really opened, so the record is dropped by hand instead of through
       fclose. */
    f->_flag = 0;
  }
}

static void null_and_free_records(void) {
  static const struct {
    const char *name;
    FILE *stream;
  } cases[] = {{"fclose(NULL)", NULL}, {"fclose of a free record", &__iob[40]}};
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].name);
    close_calls = 0;
    CHECK_INT(EOF, fclose(cases[i].stream));
    CHECK_INT(0, close_calls);
  }
}

int main(void) {
  /* Static storage starts at 0, which would make closing descriptor 0 fail. */
  close_fails = -1;
  /* The old hook has to be saved before it is replaced, or watch_free would call itself without
     end. */
  real_free = _libc_free;
  _libc_free = watch_free;
  failing_close();
  descriptor_256();
  null_and_free_records();
  return test_end();
}
