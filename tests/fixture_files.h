/* Fixture files written with the host's calls alone, so that no fault of
   the streams under test can spoil a fixture. A fixture that cannot be
   written ends the test with status 2 and says which. Include after
   harness.h. */
#ifndef AMBER_TEST_FIXTURE_FILES_H
#define AMBER_TEST_FIXTURE_FILES_H

#include <fcntl.h>
#include <unistd.h>

static __attribute__((unused)) void fixture_write(const char *path, const void *data, unsigned n) {
  int fd = _open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || _write(fd, data, n) != (int)n) {
    test_out("cannot write fixture ");
    test_out(path);
    test_out("\n");
    _exit(2);
  }
  _close(fd);
}

static __attribute__((unused)) void fixture_text(const char *path, const char *text) {
  fixture_write(path, text, test_len(text));
}

#endif
