// build-flags: -fno-builtin -fno-pie -no-pie -Wl,-z,norelro
/* A program built without PIC holds its own copy of each exported data
   object it names (copy relocations); without a read-only relocation area
   even the copies of the read-only tables are writable. The library must
   read and write those copies, under both names of an aliased object.
   (The stream table, the option state and the class table have tests of
   their own.) */
#include "harness.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <mon.h>
#include <pfmt.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

extern char __executable_start[], _end[];
extern unsigned char _sibuf[1032];
struct link {
  FILE *first;
  unsigned char **ends;
  int count;
  struct link *next;
};
extern struct link __first_link;
extern int _lib_version;
extern short _bigpow[22][6], _litpow[32][6];
extern unsigned int __ldmin[6], __ldmax[3];
extern char **___Argv;

static int in_program(const void *p) {
  return (const char *)p >= __executable_start && (const char *)p < _end;
}

/* The host's sampling call, replaced: profiling is only started and
   stopped here, to see which argument vector names the profile file. */
int _profil(unsigned short *buf, unsigned size, unsigned offset, unsigned scale) {
  (void)buf, (void)size, (void)offset, (void)scale;
  return 0;
}

static void write_file(const char *path, const char *text) {
  int fd = _open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  CHECK(fd >= 0);
  CHECK_INT((int)strlen(text), _write(fd, text, strlen(text)));
  _close(fd);
}

/* Each table entry is five mantissa limbs and an exponent word; raising
   the exponent of a factor that a conversion uses doubles its result. */
static void power_tables(void) {
  char *end;
  double base = strtod("1e20", &end);
  test_case("the power tables are the program's");
  CHECK(base == 1e20);
  _bigpow[9][5]++; /* 10^32 */
  CHECK(strtod("1e20", &end) == 2 * base);
  _bigpow[9][5]--;
  _litpow[28][5]++; /* 10^-12 */
  CHECK(strtod("1e20", &end) == 2 * base);
  _litpow[28][5]--;
  CHECK(strtod("1e20", &end) == base);
}

static void compilation_mode(void) {
  char *end;
  const char *text = "1e 5";
  test_case("the compilation-mode word is the program's");
  CHECK_INT(0, _lib_version);
  CHECK(strtod(text, &end) == 100000.0);
  CHECK(end == text + 4);
  _lib_version = 1;
  CHECK(strtod(text, &end) == 1.0);
  CHECK(end == text + 1);
  _lib_version = 0;
}

static void stream_chain(void) {
  FILE *opened[58];
  int i, n = 0;
  test_case("the first link is the program's");
  CHECK(__first_link.first == __iob);
  CHECK_INT(60, __first_link.count);
  CHECK(__first_link.next == NULL);
  /* Records 3 to 59 are free; the 58th stream needs a block of its own,
     which the library hangs on the program's first link. */
  for (i = 0; i < 58; i++)
    if ((opened[n] = fopen("/dev/null", "r")) != NULL) n++;
  CHECK_INT(58, n);
  CHECK(__first_link.next != NULL);
  if (__first_link.next) CHECK(opened[57] == __first_link.next->first);
  for (i = 0; i < n; i++) fclose(opened[i]);

  test_case("the input buffer is the program's");
  setbuf(stdin, NULL);
  CHECK(stdin->_base == _sibuf + 4);
  CHECK(_bufendtab[0] == _sibuf + 4 + 1016);

  test_case("the stream table has one copy under both names");
  CHECK(&_iob[0] == &__iob[0]);
  CHECK(stdin == &_iob[0]);
}

static void date_parsing(void) {
  static char unset[] = "DATEMSK=", set[] = "DATEMSK=datemsk", utc[] = "TZ=UTC";
  int *items = (int *)_time_item;
  struct tm *tm;
  /* The names are looked up once, at the first call; the first entry that
     matches wins, so an entry 0 that names February wins for it. */
  items[0] = items[1];
  test_case("the date error code is the program's, under both names");
  CHECK(&getdate_err == &_getdate_err);
  putenv(unset);
  CHECK(getdate("1 2 2000") == NULL);
  CHECK_INT(1, getdate_err);
  CHECK_INT(1, _getdate_err);

  test_case("the time items are the program's");
  putenv(utc);
  putenv(set);
  write_file("datemsk", "%b %d %Y\n");
  tm = getdate("feb 3 2000");
  CHECK(tm != NULL);
  if (tm) {
    CHECK_INT(0, tm->tm_mon);
    CHECK_INT(3, tm->tm_mday);
  }
}

static void severities(void) {
  test_case("the added severities are the program's");
  CHECK_INT(0, __pfmt_nsev);
  CHECK(__pfmt_sev_tab == NULL);
  CHECK_INT(0, addsev(10, "NOTE"));
  CHECK_INT(1, __pfmt_nsev);
  CHECK(__pfmt_sev_tab != NULL);
  if (__pfmt_sev_tab) {
    CHECK_INT(10, __pfmt_sev_tab[0].severity);
    CHECK_STR("NOTE", __pfmt_sev_tab[0].string);
  }
}

static void argument_vector(char **argv) {
  static char profdir[] = "PROFDIR=prof";
  static char *own[] = {"/somewhere/copyprog", NULL};
  static WORD buffer[200];
  char name[64];
  test_case("the argument vector is the program's");
  CHECK(___Argv == argv);
  ___Argv = own;
  _mkdir("prof", 0755);
  putenv(profdir);
  monitor((int (*)())0x1000, (int (*)())0x2000, buffer, 200, 4);
  monitor(0, 0, 0, 0, 0);
  sprintf(name, "prof/%ld.copyprog", (long)_getpid());
  CHECK_INT(0, _access(name, F_OK));
  ___Argv = argv;
}

int main(int argc, char **argv) {
  (void)argc;
  test_case("the copies live in the program");
  CHECK(in_program(_sibuf));
  CHECK(in_program(&__first_link));
  CHECK(in_program(_iob));
  CHECK(in_program(&_lib_version));
  CHECK(in_program(_bigpow));
  CHECK(in_program(_litpow));
  CHECK(in_program(__ldmin));
  CHECK(in_program(__ldmax));
  CHECK(in_program(&_getdate_err));
  CHECK(in_program(&getdate_err));
  CHECK(in_program(_time_item));
  CHECK(in_program(&__pfmt_nsev));
  CHECK(in_program(&__pfmt_sev_tab));
  CHECK(in_program(&___Argv));

  test_case("the long double limits are copied whole");
  CHECK(__ldmin[0] == 0 && __ldmin[1] == 0x80000000u && (__ldmin[2] & 0xffff) == 1);
  CHECK(__ldmin[3] == 1 && __ldmin[4] == 0 && (__ldmin[5] & 0xffff) == 0);
  CHECK(__ldmax[0] == 0xffffffffu && __ldmax[1] == 0xffffffffu);
  CHECK_INT(0x7ffe, __ldmax[2] & 0xffff);

  power_tables();
  compilation_mode();
  stream_chain();
  date_parsing();
  severities();
  argument_vector(argv);
  return test_end();
}
