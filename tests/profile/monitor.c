/* monitor and _mcount_newent: the header, the histogram and scale given to
   the kernel, the file's name under PROFDIR, extension blocks, and the
   profile file's exact size and contents. The host's _profil and _getpid
   are replaced; each scenario runs in a fresh child. */
// build-flags: -fno-builtin
#include "harness.h"
#include <fcntl.h>
#include <mon.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include "../stdio/child.h"

extern char **___Argv;

// The replacement only records its arguments and starts no kernel profiling. A count of 0 after a
// call of monitor therefore means that profiling was not started.
static int profil_calls;
static unsigned short *profil_buf;
static unsigned profil_size, profil_offset, profil_scale;
int _profil(unsigned short *buf, unsigned size, unsigned offset, unsigned scale) {
  profil_calls++;
  profil_buf = buf;
  profil_size = size;
  profil_offset = offset;
  profil_scale = scale;
  return 0;
}

static long pid = 123;
pid_t _getpid(void) { return pid; }

typedef int (*pc)();
#define PC(x) ((pc)(unsigned long)(x))

// Static because putenv keeps the pointer it is given: the array itself is part of the
// environment, and a later set_profdir rewrites the entry in place.
static char env[1200];
static void set_profdir(const char *value) {
  strcpy(env, "PROFDIR=");
  strcat(env, value);
  putenv(env);
}

static WORD buffer[2000];

static int starts(void) {
  static const struct {
    const char *name;
    unsigned long low, high;
    unsigned bufsize, nfunc;
    int started;
    // header_words is 6 words of header plus 4 for each slot: 6 + 4 * 10 = 46. scale is histogram
    // bytes * 65536 / (high - low + 1), rounded down: 54 words are 108 bytes, and 108 * 65536 /
    // 1000 gives 7077. Where histogram and text are equally large it is 0xffff.
    unsigned header_words, scale;
  } cases[] = {
      {"1000 bytes of text, 54 histogram words", 0x1000, 0x1000 + 999, 100, 10, 1, 46, 7077},
      {"a histogram as large as the text", 0x1000, 0x1000 + 107, 100, 10, 1, 46, 0xffff},
      {"one word short of the text", 0x1000, 0x1000 + 109, 100, 10, 1, 46, 64344},
      {"no slots", 0x2000, 0x2000 + 1999, 1006, 0, 1, 6, 0xffff},
      {"header and slots fill the buffer", 0x1000, 0x2000, 46, 10, 0, 0, 0},
      {"one word left for the histogram", 0x1000, 0x1001, 47, 10, 1, 46, 0xffff},
      {"low pc equal to high pc", 0x1000, 0x1000, 100, 10, 0, 0, 0},
      {"low pc above high pc", 0x2000, 0x1000, 100, 10, 0, 0, 0},
  };
  unsigned i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].name);
    profil_calls = 0;
    // The fill pattern shows whether a refused start touched the buffer: its first word must still
    // be 0x5555.
    memset(buffer, 0x55, sizeof buffer);
    monitor(PC(cases[i].low), PC(cases[i].high), buffer, cases[i].bufsize,
            cases[i].nfunc);
    CHECK_INT(cases[i].started, profil_calls);
    if (!cases[i].started) {
      CHECK_INT(0x5555, (unsigned short)buffer[0]);
      continue;
    }
    CHECK_INT(cases[i].low, ((unsigned *)buffer)[0]);
    CHECK_INT(cases[i].high, ((unsigned *)buffer)[1]);
    CHECK_INT(cases[i].nfunc, ((unsigned *)buffer)[2]);
    CHECK((WORD *)profil_buf == buffer + cases[i].header_words);
    CHECK_INT((cases[i].bufsize - cases[i].header_words) * 2, profil_size);
    CHECK_INT(cases[i].low, profil_offset);
    CHECK_INT(cases[i].scale, profil_scale);
  }
  return test_end();
}

/* The name of the file written by a start and a stop. */
static int names(void) {
  static char *ls[] = {"/usr/bin/ls", 0}, *bare[] = {"prog", 0};
  // The expected name is PROFDIR, a slash, the process id, a dot and the last component of
  // argv[0], or mon.out in its place when there is no argument vector.
  static const struct {
    const char *name, *profdir;
    long pid;
    char **argv;
    const char *file; /* null: profiling does not start */
  } cases[] = {
      {"PROFDIR names the directory", "pdir", 123, ls, "pdir/123.ls"},
      {"a program name without a slash", "pdir", 42, bare, "pdir/42.prog"},
      {"ids of more than five digits are written whole", "pdir", 1234567, ls,
       "pdir/1234567.ls"},
      {"an id below 1 is written as 1", "pdir", 0, ls, "pdir/1.ls"},
      {"no argument vector", "pdir", 77, 0, "pdir/77.mon.out"},
      {"an empty PROFDIR starts nothing", "", 5, ls, 0},
  };
  unsigned i;
  _mkdir("pdir", 0755);
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    test_case(cases[i].name);
    set_profdir(cases[i].profdir);
    pid = cases[i].pid;
    ___Argv = cases[i].argv;
    profil_calls = 0;
    monitor(PC(0x1000), PC(0x2000), buffer, 100, 10);
    CHECK_INT(cases[i].file ? 1 : 0, profil_calls);
    // The stop is what writes the file. It is also called after a refused start, where it has
    // nothing to finish.
    monitor(0, 0, 0, 0, 0);
    if (cases[i].file) {
      CHECK_INT(0, _access(cases[i].file, F_OK));
      _unlink(cases[i].file);
    }
  }
  return test_end();
}

static int read_file(const char *name, unsigned char *buf, int size) {
  int fd = _open(name, O_RDONLY), n;
  if (fd < 0) return -1;
  // One read has to deliver the whole file, and the count is cut off at size. The largest file
  // here has 12 + 8 * 1210 + 108 = 9800 bytes, well below the 40000 of the caller's array.
  n = _read(fd, buf, size);
  _close(fd);
  return n;
}

/* One monitor buffer of 10 slots, then extension blocks. */
static int file_contents(void) {
  static unsigned char file[40000];
  struct cnt *slots[1300];
  unsigned *words;
  int i, n;
  test_case("before profiling starts there are no slots");
  CHECK(_mcount_newent() == NULL);

  test_case("the buffer's slots, then an extension block");
  monitor(PC(0x1000), PC(0x1000 + 999), buffer, 100, 10);
  for (i = 0; i < 10; i++) {
    slots[i] = _mcount_newent();
    // Slots of 8 bytes follow the 12-byte header directly, so slot 3 lies at byte 36.
    CHECK((char *)slots[i] == (char *)buffer + 12 + 8 * i);
    slots[i]->fnpc = (char *)0x1000 + i;
    slots[i]->mcnt = 100 + i;
  }
  // The buffer was given 10 slots, so the eleventh request has to be met from memory outside its
  // 100 words.
  slots[10] = _mcount_newent();
  CHECK(slots[10] != NULL);
  CHECK((char *)slots[10] < (char *)buffer || (char *)slots[10] >= (char *)(buffer + 100));
  slots[10]->fnpc = (char *)0x1500;
  slots[10]->mcnt = 7;
  // The replaced _profil collects nothing, so the 54 histogram words are filled by hand to have
  // something to recognise in the file.
  for (i = 0; i < 54; i++) buffer[46 + i] = (WORD)(i * 3);

  monitor(0, 0, 0, 0, 0);
  n = read_file("mon.out", file, sizeof file);
  // An extension block counts with all its 600 slots although one is used: 10 + 600 = 610, and 12
  // + 4880 + 108 = 5000 bytes.
  CHECK_INT(12 + 8 * 610 + 108, n);
  words = (unsigned *)file;
  CHECK_INT(0x1000, words[0]);
  CHECK_INT(0x1000 + 999, words[1]);
  CHECK_INT(610, words[2]);
  // After three header words each slot takes two, the address and then the count, so slot 9 is at
  // words 21 and 22.
  CHECK_INT(0x1000 + 9, words[3 + 2 * 9]);
  CHECK_INT(109, words[3 + 2 * 9 + 1]);
  CHECK_INT(0x1500, words[3 + 2 * 10]);
  CHECK_INT(7, words[3 + 2 * 10 + 1]);
  test_case("unused extension slots are written as zeros");
  // The inner check cannot pass, since i is at least 11; it serves to report the index of a slot
  // that is not zero.
  for (i = 11; i < 610; i++)
    if (words[3 + 2 * i] || words[3 + 2 * i + 1]) CHECK_INT(0, i);
  test_case("the histogram follows the slots");
  CHECK_MEM((unsigned char *)(buffer + 46), 108, file + 12 + 8 * 610, n - 12 - 8 * 610);

  test_case("the 601st slot of an extension opens another block");
  // Slots are still handed out after a stop. These 599 use up the block that slot 10 opened, and
  // the next stop writes the file anew with everything so far.
  for (i = 11; i < 610; i++) slots[i] = _mcount_newent();
  CHECK((char *)slots[609] == (char *)slots[10] + 8 * 599);
  slots[610] = _mcount_newent();
  CHECK(slots[610] != NULL && slots[610] != slots[609] + 1);
  monitor(0, 0, 0, 0, 0);
  n = read_file("mon.out", file, sizeof file);
  CHECK_INT(12 + 8 * 1210 + 108, n);
  CHECK_INT(1210, words[2]);

  test_case("a second monitor buffer: its header and histogram are written");
  // This buffer starts beyond the first one's 100 words. Its header and slots take 6 + 4 * 2 = 14
  // of 20 words, leaving 6 for the histogram. The earlier slots are written again, 1210 + 2 =
  // 1212, but not the earlier histogram.
  monitor(PC(0x3000), PC(0x3000 + 99), buffer + 200, 20, 2);
  monitor(0, 0, 0, 0, 0);
  n = read_file("mon.out", file, sizeof file);
  CHECK_INT(12 + 8 * 1212 + (20 - 14) * 2, n);
  CHECK_INT(0x3000, words[0]);
  CHECK_INT(0x3000 + 99, words[1]);
  CHECK_INT(1212, words[2]);
  _unlink("mon.out");
  return test_end();
}

/* The file cannot be created: the error names it on descriptor 2. */
static int unwritable(void) {
  int p[2], n;
  char text[200];
  set_profdir("no/such/dir");
  pid = 9;
  ___Argv = 0;
  monitor(PC(0x1000), PC(0x2000), buffer, 100, 10);
  _pipe(p);
  _dup2(p[1], 2);
  monitor(0, 0, 0, 0, 0);
  // Both write ends must be closed before the read; otherwise it would wait forever if no message
  // had been written.
  _close(2);
  _close(p[1]);
  n = _read(p[0], text, sizeof text - 1);
  if (n < 0) n = 0;
  text[n] = 0;
  // The 23 characters compared are the path, the colon and the blank; the wording of the error
  // after them is left open.
  return strncmp(text, "no/such/dir/9.mon.out: ", 23) == 0 ? 0 : 1;
}

// Separate children keep the slots gathered by monitor, the changed environment and the closed
// descriptor 2 of one scenario away from the next.
int main(void) {
  test_case("starts");
  CHECK_INT(0, in_child(starts));
  test_case("names");
  CHECK_INT(0, in_child(names));
  test_case("file contents");
  CHECK_INT(0, in_child(file_contents));
  test_case("an unwritable file is reported");
  CHECK_INT(0, in_child(unwritable));
  return test_end();
}
