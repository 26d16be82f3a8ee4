/* _abi_sysinfo through the emulated gate: each command's text agrees with
   uname, the result is the length with the NUL, short buffers get a
   truncated NUL-terminated text, unknown commands fail with EINVAL. */
// memcheck: skip (enters the kernel gate, whose far call valgrind cannot run)
#include "harness.h"
#include <errno.h>
#include <string.h>
#include <sys/systeminfo.h>
#include <sys/utsname.h>

int main(void) {
  struct utsname u;
  char buf[300];
  int i, r;
  struct {
    const char *name;
    int command;
    const char *text;
  } cases[] = {
      {"system name", SI_SYSNAME, u.sysname},
      {"host name", SI_HOSTNAME, u.nodename},
      {"release", SI_RELEASE, u.release},
      {"version", SI_VERSION, u.version},
      {"machine", SI_MACHINE, u.machine},
      {"architecture", SI_ARCHITECTURE, "i386"},
  };
  CHECK(_uname(&u) > 0);
  CHECK_STR("Linux", u.sysname);

  for (i = 0; i < (int)(sizeof cases / sizeof cases[0]); i++) {
    test_case(cases[i].name);
    memset(buf, 'x', sizeof buf);
    r = _abi_sysinfo(cases[i].command, buf, sizeof buf);
    CHECK_INT(strlen(cases[i].text) + 1, r);
    CHECK_STR(cases[i].text, buf);
  }

  test_case("truncated");
  memset(buf, 'x', sizeof buf);
  CHECK_INT(6, _abi_sysinfo(SI_SYSNAME, buf, 3));
  CHECK_MEM("Li\0x", 4, buf, 4);

  test_case("length only");
  CHECK_INT(6, _abi_sysinfo(SI_SYSNAME, buf, 0));

  test_case("unknown command");
  errno = 0;
  CHECK_INT(-1, _abi_sysinfo(12345, buf, sizeof buf));
  CHECK_INT(EINVAL, errno);

  test_case("bad buffer");
  errno = 0;
  CHECK_INT(-1, _abi_sysinfo(SI_SYSNAME, (char *)1, 100));
  CHECK_INT(EFAULT, errno);
  return test_end();
}
