/* lfmt: the message printed as pfmt prints it, then one record on the
   console log, taken apart from the framed data the host writes; the
   length limits of the record; the descriptor opened once, close-on-exec. */
// build-flags: -fno-builtin
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <pfmt.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include "log_records.h"
#include "scratch_root.h"

// Messages go through lfmt to the file "out", and the console log is a plain file under the
// scratch root. The cases compare the printed text with one file and the newly added record with
// the other. The log descriptor stays open across calls and the log keeps growing, so log_seen
// carries the position from one check to the next. descriptor() runs last, when many calls have
// had the chance to open the device again.
static FILE *out;
static char printed[2048];
static unsigned char log_bytes[16384];
static int log_seen; /* bytes of the log already taken apart */

// Reopening with "w+" empties the file, so captured() returns only what was printed since this
// call.
static void capture(void) { out = freopen("out", "w+", out); }
static const char *captured(void) {
  // scratch_read opens the file by name, so bytes still in the stream's buffer would be missed
  // without the flush.
  fflush(out);
  scratch_read("out", printed, sizeof printed);
  return printed;
}

/* The records logged since the last call. */
static int new_records(struct log_record *r, int max) {
  // The whole log is read again each time and only the part past log_seen is split. The pointers
  // in r lead into log_bytes, so they hold until the next call. A record beyond max leaves bytes
  // over, which gives -1 and not max.
  int n = scratch_read("root/dev/conslog", (char *)log_bytes, sizeof log_bytes);
  int count = split_records(log_bytes + log_seen, n - log_seen, r, max);
  log_seen = n;
  return count;
}

/* The data part expected for flags, label, word and text. */
static int expected_data(unsigned char *d, long flags, const char *label,
                         const char *word, const char *text) {
  const char *parts[3];
  int n = 4, i;
  parts[0] = label;
  parts[1] = word;
  parts[2] = text;
  d[0] = (unsigned char)flags;
  d[1] = (unsigned char)(flags >> 8);
  d[2] = (unsigned char)(flags >> 16);
  d[3] = (unsigned char)(flags >> 24);
  for (i = 0; i < 3; i++) {
    // The + 1 takes in the NUL. For "L", "TO FIX" and "a q\n" the result is 4 + 2 + 7 + 5 = 18.
    unsigned len = test_len(parts[i]) + 1;
    __builtin_memcpy(d + n, parts[i], len);
    n += (int)len;
  }
  return n;
}

static void records(void) {
  static const struct {
    const char *name, *label;
    long flags;
    const char *format, *print, *word, *text;
  } cases[] = {
      {"label, severity, text and other flag bits", "UX:log", 0x12340000 | MM_WARNING,
       "kvlibc:1:Illegal option -- %c\n", "UX:log: WARNING: Illegal option -- q\n",
       "WARNING", "Illegal option -- q\n"},
      {"no label", NULL, MM_ERROR, "cat:3:text %c\n", "ERROR: text q\n", "ERROR", "text q\n"},
      {"MM_NOSTD: no severity word", "UX:log", MM_NOSTD | MM_INFO, "cat:3:only %c\n",
       "only q\n", "", "only q\n"},
      {"a numbered severity, formatted", "UX:log", 42, "cat:3:n %c\n",
       "UX:log: SEV = 42: n q\n", "SEV = 42", "n q\n"},
      {"MM_ACTION", "L", MM_ACTION, "cat:3:a %c\n", "L: TO FIX: a q\n", "TO FIX", "a q\n"},
      {"MM_NOGET logs the format as given", NULL, MM_NOGET | MM_NOSTD, "raw:%c:\n",
       "raw:q:\n", "", "raw:q:\n"},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    struct log_record r[2];
    unsigned char ctl[24], data[1024];
    int dn;
    test_case(cases[i].name);
    setlabel(cases[i].label);
    capture();
    CHECK_INT(strlen(cases[i].print), lfmt(out, cases[i].flags, cases[i].format, 'q'));
    CHECK_STR(cases[i].print, captured());
    // Without exactly one record r[0] may be unset, so the comparisons below are skipped.
    if (!CHECK_INT(1, new_records(r, 2))) continue;
    expected_control(ctl, 0x73);
    CHECK_MEM(ctl, 24, r[0].ctl, r[0].ctl_len);
    // A null label is logged as an empty string. Under MM_NOSTD the label is not printed, yet the
    // record still carries it.
    dn = expected_data(data, cases[i].flags, cases[i].label ? cases[i].label : "",
                       cases[i].word, cases[i].text);
    CHECK_MEM(data, dn, r[0].data, r[0].data_len);
  }
  test_case(NULL);
  setlabel(NULL);
}

// Relies on the label being null on entry, as records() leaves it: the first length below counts
// one byte for it.
static void limits(void) {
  static char long_text[1200];
  struct log_record r[2];
  memset(long_text, 'a', sizeof long_text - 1);

  test_case("249 characters printed are logged");
  capture();
  // 248 letters and the newline make 249. The record holds the flags, two empty strings and 250
  // bytes of text with its NUL, 256 in all.
  CHECK_INT(249, lfmt(out, MM_NOSTD, "c:1:%.248s\n", long_text));
  CHECK_INT(249, strlen(captured()));
  if (CHECK_INT(1, new_records(r, 2))) CHECK_INT(4 + 1 + 1 + 250, r[0].data_len);

  test_case("250 characters printed are not logged");
  capture();
  errno = 0;
  // One letter more is still printed in full; only the record is refused, so the result is -2 and
  // not 250.
  CHECK_INT(-2, lfmt(out, MM_NOSTD, "c:1:%.249s\n", long_text));
  CHECK_INT(ERANGE, errno);
  CHECK_INT(250, strlen(captured()));
  CHECK_INT(0, new_records(r, 2));

  test_case("a null stream: nothing printed, the record sent");
  setlabel("UX:n");
  // The limit on printed characters does not apply without a stream: 900 letters, newline and NUL
  // give 902 bytes of text.
  CHECK_INT(0, lfmt(NULL, MM_HALT, "c:1:%.900s\n", long_text));
  if (CHECK_INT(1, new_records(r, 2))) {
    CHECK_INT(4 + 5 + 5 + 902, r[0].data_len);
    CHECK_MEM("UX:n\0HALT\0aaa", 13, r[0].data + 4, 13);
  }

  test_case("a null stream: a record just within 1024 bytes");
  /* 4 + "UX:n" 5 + "HALT" 5 + text and NUL 1010 */
  CHECK_INT(0, lfmt(NULL, MM_HALT, "c:1:%.1009s", long_text));
  if (CHECK_INT(1, new_records(r, 2))) CHECK_INT(1024, r[0].data_len);

  test_case("a null stream: a record over 1024 bytes is refused");
  errno = 0;
  // The text with its NUL is now 1011 bytes, so the record would need 4 + 5 + 5 + 1011 = 1025.
  CHECK_INT(-2, lfmt(NULL, MM_HALT, "c:1:%.1010s", long_text));
  CHECK_INT(ERANGE, errno);
  errno = 0;
  CHECK_INT(-2, lfmt(NULL, MM_HALT, "c:1:%s", long_text));
  CHECK_INT(ERANGE, errno);
  CHECK_INT(0, new_records(r, 2));
  setlabel(NULL);
  test_case(NULL);
}

/* The log descriptor: one, close-on-exec, on the device file. */
static void descriptor(void) {
  struct stat dev, st;
  int fd, found = 0;
  CHECK_INT(0, stat("root/dev/conslog", &dev));
  // The log descriptor is recognised by the inode and device of the file behind it, since its
  // number is not known here.
  for (fd = 3; fd < 64; fd++) {
    if (fstat(fd, &st) != 0 || st.st_ino != dev.st_ino || st.st_dev != dev.st_dev) continue;
    found++;
    CHECK_INT(FD_CLOEXEC, _fcntl(fd, F_GETFD) & FD_CLOEXEC);
    CHECK_INT(O_WRONLY, _fcntl(fd, F_GETFL) & 3);
  }
  CHECK_INT(1, found);
}

int main(void) {
  scratch_root_install();
  scratch_device("root/dev/conslog", "file");
  out = fopen("out", "w+");
  CHECK(out != NULL);
  records();
  limits();
  descriptor();
  return test_end();
}
