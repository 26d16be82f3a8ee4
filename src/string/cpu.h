// Which block-instruction forms this processor offers. Decided once when the
// library is loaded; until then (and on processors without SSE2) the
// word-and-tail forms run, which give the same results.
#pragma once

namespace amber::cpu {

// Set by the library's initialiser from cpuid leaf 1.
extern bool sse2 __attribute__((visibility("hidden")));

inline bool has_sse2() { return sse2; }

// Asks the processor itself; usable before the initialiser has run, as the
// loader-time choice of a routine's form needs.
bool detect_sse2() __attribute__((visibility("hidden")));

// The form a routine takes on this processor, for a loader-resolved entry.
template <typename Fn> Fn* choose(Fn* sse2_form, Fn* word_form) {
  return detect_sse2() ? sse2_form : word_form;
}

}  // namespace amber::cpu
