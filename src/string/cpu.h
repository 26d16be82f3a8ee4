// Which block-instruction forms this processor offers. Decided once when the
// library is loaded; until then (and on processors without SSE2) the
// word-and-tail forms run, which give the same results.
#pragma once

namespace amber::cpu {

// Set by the library's initialiser from cpuid leaf 1.
extern bool sse2 __attribute__((visibility("hidden")));

inline bool has_sse2() { return sse2; }

}  // namespace amber::cpu
