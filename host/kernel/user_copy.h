// Copies to and from memory that the caller handed in. A fault inside the
// copy is caught by the host's SIGSEGV handler, which resumes the copy's
// failure exit, so a bad pointer becomes EFAULT instead of a crash.
#pragma once

#include "support/types.h"

namespace host {

extern "C" {
// 0 on success, -1 when an address faulted.
int __host_user_copy(void* dst, const void* src, amber::usize n)
    __attribute__((visibility("hidden")));
// The length of s when its NUL is among the first max bytes, -2 when it is
// not, -1 when an address faulted.
int __host_user_strlen(const char* s, amber::usize max)
    __attribute__((visibility("hidden")));
// The instruction range whose faults become the failure exit, and that exit.
extern const char __host_user_copy_begin[] __attribute__((visibility("hidden")));
extern const char __host_user_copy_end[] __attribute__((visibility("hidden")));
extern const char __host_user_copy_fault[] __attribute__((visibility("hidden")));
}

// True when the copy went through; false with errno EFAULT.
bool user_copy(void* dst, const void* src, amber::usize n);

}  // namespace host
