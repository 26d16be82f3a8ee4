/* Linux error numbers become this system's: the shared low numbers, the
   ones that differ, those without a counterpart here (each the nearest
   meaning) and the kernel's internal numbers; Linux's EOPNOTSUPP, which is
   its ENOTSUP too, is ENOTSUP for the host's file and device calls. A real
   failure shows the path end to end. */
// build-sources: error_numbers_shim.cpp
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

int table_errno(int linux_number);

int main(void) {
  static const struct {
    int linux_number, system_number;
  } pairs[] = {
      {2, ENOENT},     {34, ERANGE},      {35, EDEADLK},     {38, ENOSYS},
      {75, EOVERFLOW}, {95, ENOTSUP},     {110, ETIMEDOUT},  {122, EDQUOT},
      {73, EPROTO},    {117, EIO},        {119, ENOSPC},     {121, EIO},
      {123, ENXIO},    {124, ENXIO},      {126, EACCES},     {129, EACCES},
      {130, EDEADLK},  {131, ENOLCK},     {132, ENETDOWN},   {133, EIO},
      {512, EINTR},    {513, EINTR},      {514, EINTR},      {515, ENOTTY},
      {516, EINTR},    {517, EAGAIN},     {524, ENOTSUP},    {529, EINPROGRESS},
  };
  unsigned i;
  int n;
  for (i = 0; i < sizeof pairs / sizeof pairs[0]; i++) {
    test_case("pair");
    CHECK_INT(pairs[i].system_number, table_errno(pairs[i].linux_number));
  }
  /* Nothing Linux returns is left without a pair (41 and 58 are unused). */
  for (n = 1; n <= 133; n++) {
    if (n == 41 || n == 58) continue;
    test_case("every number paired");
    if (!CHECK(table_errno(n) > 0)) test_out_long(n);
  }
  for (n = 512; n <= 530; n++) {
    if (n == 520) continue;
    test_case("every internal number paired");
    if (!CHECK(table_errno(n) > 0)) test_out_long(n);
  }

  test_case("a real failure");
  errno = 0;
  CHECK_INT(-1, _open("/no/such/dir/file", O_RDONLY));
  CHECK_INT(ENOENT, errno);
  CHECK_INT(-1, _lseek(0x7fff, 0, SEEK_SET));
  CHECK_INT(EBADF, errno);
  return test_end();
}
