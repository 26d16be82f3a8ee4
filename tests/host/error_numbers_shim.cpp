// The host's error-number table, built into the test program on its own so
// that every Linux number can be looked up, including those no test can
// make the kernel return.
#include "../../host/kernel/errno_table.h"

extern "C" int table_errno(int linux_number) {
  using namespace host::errno_table;
  return linux_number > 0 && linux_number <= linux_max ? table.to_system[linux_number] : -1;
}
