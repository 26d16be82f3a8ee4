// The way into the kernel: the vDSO's system-call entry once start-up has
// found it (AT_SYSINFO in the auxiliary vector), `int $0x80` until then.
// The vDSO entry takes the same registers and is far cheaper on machines
// where the `int $0x80` trap is slow.
#pragma once

namespace host {

extern "C" {
// Takes the call number in EAX and the arguments in EBX, ECX, EDX, ESI,
// EDI, EBP; preserves every register but EAX.
using kernel_entry_fn = void();
extern kernel_entry_fn* __host_kernel_entry __attribute__((visibility("hidden")));
void __host_int80() __attribute__((visibility("hidden")));
}

}  // namespace host
