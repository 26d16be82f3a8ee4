/* The error texts: strerror for known, unassigned and out-of-range numbers,
   and the tables _sys_errs, _sys_index and _sys_num_err that perror reads. */
#include "harness.h"
#include <errno.h>
#include <limits.h>
#include <string.h>

/* Checks strerror from two sides: against fixed texts for chosen numbers, then against the packed
   tables for every number below _sys_num_err. _sys_errs holds the texts end to end, each with its
   NUL, and _sys_index[n] is the offset where text n starts. No locale is set here, so the built-in
   English texts are expected. */
extern const char _sys_errs[];
extern const int _sys_index[];
extern const int _sys_num_err;

/* Numbers 0 to 151 have a table text, even unassigned ones such as 58; a negative or larger number
   gets "Unknown error" and its value. */
static void known_texts(void) {
  static const struct {
    int number;
    const char *text;
  } cases[] = {
      {ENOENT, "No such file or directory"},
      {EINTR, "Interrupted system call"},
      {EBADF, "Bad file number"},
      {ENOMEM, "Not enough space"},
      {EACCES, "Permission denied"},
      {EINVAL, "Invalid argument"},
      {EMFILE, "Too many open files"},
      {ENOTTY, "Inappropriate ioctl for device"},
      {ENOSPC, "No space left on device"},
      {EDOM, "Argument out of domain"},
      {ERANGE, "Result too large"},
      {EDEADLK, "Deadlock situation detected/avoided"},
      {ENOLCK, "No record locks available"},
      {ERESTART, "Restartable system call"},
      {ENAMETOOLONG, "File name too long"},
      {ESTALE, "Stale NFS file handle"},
      {0, "Error 0"},
      {58, "Error 58"}, /* numbers this system leaves unassigned */
      {100, "Error 100"},
      {-1, "Unknown error -1"},
      {ESTALE + 1, "Unknown error 152"},
      {INT_MAX, "Unknown error 2147483647"},
      {INT_MIN, "Unknown error -2147483648"},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].text);
    CHECK_STR(cases[i].text, strerror(cases[i].number));
  }
  test_case(NULL);
}

static void tables(void) {
  int n, last_end = 0;
  CHECK_INT(ESTALE + 1, _sys_num_err);
  CHECK_INT(0, _sys_index[0]);
  for (n = 0; n < _sys_num_err; n++) {
    const char *text = _sys_errs + _sys_index[n];
    /* Strings follow one another without gaps or overlaps. */
    CHECK_INT(last_end, _sys_index[n]);
    CHECK(text[0] != '\0');
    CHECK_STR(text, strerror(n));
    /* The next text must start just past this NUL: "Error 0" has 7 characters, so _sys_index[1]
       must be 0 + 7 + 1 = 8. */
    last_end = _sys_index[n] + (int)strlen(text) + 1;
  }
}

int main(void) {
  known_texts();
  tables();
  return test_end();
}
