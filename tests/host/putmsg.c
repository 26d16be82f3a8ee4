/* _putmsg without a stream driver: one framed record per message, read
   back from a pipe and taken apart. */
// memcheck: skip (passes bad pointers on purpose)
#include "harness.h"
#include <errno.h>
#include <stropts.h>
#include <unistd.h>

// Builds the little-endian number byte by byte because a length can sit at an odd offset: after
// the one-byte control part "C" the data length starts at rec + 5. The cast keeps a top byte of
// 128 or more from being shifted into the sign bit of an int.
static unsigned word(const unsigned char *p) {
  return p[0] | p[1] << 8 | p[2] << 16 | (unsigned)p[3] << 24;
}

int main(void) {
  static const struct {
    const char *name;
    const char *ctl;
    int ctl_len; /* -1: absent */
    const char *data;
    int data_len;
  } cases[] = {
      {"both parts", "CTRL", 4, "hello, log", 10},
      {"control only", "C", 1, 0, -1},
      {"data only", 0, -1, "just data", 9},
      {"empty data part", "ab", 2, "", 0},
  };
  unsigned i;
  int fds[2];
  CHECK_INT(0, _pipe(fds));
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    struct strbuf c = {0, cases[i].ctl_len, (char *)cases[i].ctl};
    struct strbuf d = {0, cases[i].data_len, (char *)cases[i].data};
    unsigned char rec[64];
    int clen = cases[i].ctl_len < 0 ? 0 : cases[i].ctl_len;
    int dlen = cases[i].data_len < 0 ? 0 : cases[i].data_len;
    test_case(cases[i].name);
    // An absent control part is passed as a null pointer, an absent data part as a record with
    // length -1.
    CHECK_INT(0, _putmsg(fds[1], cases[i].ctl ? &c : 0, &d, 0));
    // Each part is a 4-byte length followed by its bytes, also when it is absent or empty. "both
    // parts" gives 8 + 4 + 10 = 22.
    CHECK_INT(8 + clen + dlen, _read(fds[0], rec, sizeof rec));
    CHECK_INT(clen, word(rec));
    CHECK_MEM(cases[i].ctl ? cases[i].ctl : "", clen, rec + 4, clen);
    CHECK_INT(dlen, word(rec + 4 + clen));
    CHECK_MEM(cases[i].data ? cases[i].data : "", dlen, rec + 8 + clen, dlen);
  }

  test_case("a high-priority message without a control part");
  {
    struct strbuf d = {0, 3, "abc"};
    errno = 0;
    CHECK_INT(-1, _putmsg(fds[1], 0, &d, RS_HIPRI));
    CHECK_INT(EINVAL, errno);
    errno = 0;
    CHECK_INT(-1, _putmsg(fds[1], 0, &d, 8));
    CHECK_INT(EINVAL, errno);
  }
  test_case("a bad descriptor");
  {
    struct strbuf d = {0, 3, "abc"};
    errno = 0;
    CHECK_INT(-1, _putmsg(99, 0, &d, 0));
    CHECK_INT(EBADF, errno);
  }
  test_case("a bad record address");
  errno = 0;
  // Address 16 is not null, so it must be read, and fail, instead of counting as an absent part.
  CHECK_INT(-1, _putmsg(fds[1], (struct strbuf *)16, 0, 0));
  CHECK_INT(EFAULT, errno);
  return test_end();
}
