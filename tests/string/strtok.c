// build-flags: -fno-builtin
/* Tokens with one saved position, separator sets that change, strings of
   separators only, and the null start with nothing saved. */
#include <string.h>

#include "harness.h"

int main(void) {
  char a[] = ",,a,,b";
  char b[] = "x y;z";
  char seps[] = ",,,";
  char later[] = "q,r";

  test_case("no saved position yet");
  CHECK(strtok(0, ",") == 0);

  test_case("separators repeated");
  CHECK_STR("a", strtok(a, ","));
  CHECK_STR("b", strtok(0, ","));
  CHECK(strtok(0, ",") == 0);
  CHECK(strtok(0, ",") == 0);
  CHECK_MEM(",,a\0,b", 7, a, 7);

  test_case("the set may change between calls");
  CHECK_STR("x", strtok(b, " "));
  CHECK_STR("y", strtok(0, ";"));
  CHECK_STR("z", strtok(0, ";"));

  test_case("only separators keeps the earlier position");
  CHECK_STR("q", strtok(later, ","));
  CHECK(strtok(seps, ",") == 0);
  CHECK_STR("r", strtok(0, ","));

  test_case("empty string");
  {
    char empty[] = "";
    CHECK(strtok(empty, ",") == 0);
  }
  return test_end();
}
