/*
 * Checks that writing five bytes reports five and that argc is at least one.
 */
#include "harness.h"
#include <unistd.h>

int main(int argc, char **argv) {
  CHECK_INT(5, _write(1, "hello", 5));
  CHECK(argc >= 1);
  return test_end();
}
