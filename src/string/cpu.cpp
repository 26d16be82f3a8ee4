// The processor check behind the loader's choice of string-routine forms.
#include "string/cpu.h"

#include "support/types.h"

namespace amber::cpu {

namespace {

constexpr u32 eflags_id = 1u << 21;    // settable only where cpuid exists
constexpr u32 edx_sse2 = 1u << 26;     // cpuid leaf 1, register edx

bool has_cpuid() {
  u32 before, after;
  asm volatile(
      "pushfl\n\t"
      "pushfl\n\t"
      "popl %0\n\t"
      "movl %0, %1\n\t"
      "xorl %2, %0\n\t"
      "pushl %0\n\t"
      "popfl\n\t"
      "pushfl\n\t"
      "popl %0\n\t"
      "popfl"
      : "=&r"(after), "=&r"(before)
      : "i"(eflags_id)
      : "cc");
  return ((after ^ before) & eflags_id) != 0;
}

u32 leaf1_edx() {
  u32 eax = 0, ecx = 0, edx = 0;
  asm volatile("xchgl %%ebx, %%esi\n\tcpuid\n\txchgl %%ebx, %%esi"
               : "=a"(eax), "=c"(ecx), "=d"(edx)
               : "a"(0)
               : "esi");
  if (eax < 1) return 0;
  asm volatile("xchgl %%ebx, %%esi\n\tcpuid\n\txchgl %%ebx, %%esi"
               : "=a"(eax), "=c"(ecx), "=d"(edx)
               : "a"(1), "c"(0)
               : "esi");
  return edx;
}

}  // namespace

bool detect_sse2() { return has_cpuid() && (leaf1_edx() & edx_sse2) != 0; }
}  // namespace amber::cpu
