/* putenv: replacing in place, growing the host's vector into one of the
   library's own (copied with _libc_malloc, then grown with _libc_realloc),
   the string itself becoming the entry, and allocation failures that leave
   the environment as it was. */
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "harness.h"

static void *(*real_malloc)(size_t);
static void *(*real_realloc)(void *, size_t);
/* The counters include failed calls and are reset by the cases that need a fresh count; while fail
   is set, both allocators return null. */
static int mallocs, reallocs, fail;

static void *test_malloc(size_t n) {
  mallocs++;
  return fail ? 0 : real_malloc(n);
}
static void *test_realloc(void *p, size_t n) {
  reallocs++;
  return fail ? 0 : real_realloc(p, n);
}

/* Vectors of the library's that the program replaced: the program keeps
   them, since it may put them back. */
char **replaced[2];

/* Entries before the terminating null; v itself must not be null. */
static unsigned count(char **v) {
  unsigned n = 0;
  while (v[n]) n++;
  return n;
}

int main(void) {
  static char *host_vector[] = {"HOME=/u", "PATH=/bin", 0};
  /* A writable array, since a later case changes the string through this name and expects getenv
     to see it. */
  static char home[] = "HOME=/new";
  static char first[] = "FIRST=1";
  static char second[] = "SECOND=2";
  static char third[] = "THIRD=3";
  static char *program_vector[] = {"ONLY=1", 0};
  char **before;

  /* The real allocators are saved before the hooks are replaced; otherwise the wrappers would end
     up calling themselves. */
  real_malloc = _libc_malloc;
  real_realloc = _libc_realloc;
  _libc_malloc = test_malloc;
  _libc_realloc = test_realloc;
  _environ = host_vector;

  test_case("an existing name replaces its slot");
  CHECK_INT(0, putenv(home));
  CHECK(_environ == host_vector);
  CHECK(host_vector[0] == home);
  CHECK_STR("/new", getenv("HOME"));
  CHECK_INT(0, mallocs + reallocs);

  test_case("the string is not copied");
  /* Index 5 is the first character after "HOME=", so only the value changes and the name still
     matches. */
  home[5] = 'X';
  CHECK_STR("Xnew", getenv("HOME"));

  test_case("a failed first growth leaves the host's vector");
  fail = 1;
  CHECK_INT(-1, putenv(first));
  CHECK(_environ == host_vector);
  CHECK_INT(2, count(_environ));
  CHECK(getenv("FIRST") == 0);
  fail = 0;

  test_case("a new name copies the vector with _libc_malloc");
  mallocs = reallocs = 0;
  CHECK_INT(0, _putenv(first));
  CHECK(_environ != host_vector);
  CHECK_INT(1, mallocs);
  CHECK_INT(0, reallocs);
  /* Two entries from the host and the new one, which lands at index 2, where the host's vector has
     its null. */
  CHECK_INT(3, count(_environ));
  CHECK(_environ[2] == first);
  CHECK_STR("/bin", getenv("PATH"));
  CHECK_STR("1", getenv("FIRST"));
  /* The host's array has no room for a third entry, so its terminator must still be there. */
  CHECK(host_vector[2] == 0);

  test_case("a second new name grows it with _libc_realloc");
  mallocs = reallocs = 0;
  CHECK_INT(0, putenv(second));
  CHECK_INT(0, mallocs);
  CHECK_INT(1, reallocs);
  CHECK_INT(4, count(_environ));
  CHECK_STR("2", getenv("SECOND"));
  CHECK_STR("1", getenv("FIRST"));

  test_case("a failed growth leaves the library's vector");
  /* A failed realloc leaves the old block valid, so _environ must keep pointing at it and not take
     the null result. */
  before = _environ;
  fail = 1;
  CHECK_INT(-1, putenv(third));
  CHECK(_environ == before);
  CHECK_INT(4, count(_environ));
  CHECK(getenv("THIRD") == 0);
  fail = 0;

  test_case("a vector the program installed is copied, not resized");
  replaced[0] = _environ;
  /* This is a static array, not a block from the allocator, so it must never reach realloc; the
     counts below expect one malloc and no realloc. */
  _environ = program_vector;
  mallocs = reallocs = 0;
  CHECK_INT(0, putenv(third));
  CHECK_INT(1, mallocs);
  CHECK_INT(0, reallocs);
  CHECK(program_vector[1] == 0);
  CHECK_STR("1", getenv("ONLY"));
  CHECK_STR("3", getenv("THIRD"));

  test_case("a name without '=' is never the same name");
  {
    static char bare[] = "ONLY";
    /* With no '=' the string matches no entry and is appended, giving three: "ONLY=1", "THIRD=3"
       and "ONLY". getenv skips the bare one. */
    CHECK_INT(0, putenv(bare));
    CHECK_STR("1", getenv("ONLY"));
    CHECK_INT(3, count(_environ));
  }

  test_case("an empty environment");
  replaced[1] = _environ;
  /* A null _environ counts as a vector of no entries, so the new one holds just FIRST. */
  _environ = 0;
  CHECK_INT(0, putenv(first));
  CHECK_INT(1, count(_environ));
  CHECK_STR("1", getenv("FIRST"));

  _libc_malloc = real_malloc;
  _libc_realloc = real_realloc;
  return test_end();
}
