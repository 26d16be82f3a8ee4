// Which block-instruction forms this processor offers. Each string routine
// that has an SSE2 form is an indirect function: the dynamic loader asks
// the processor when it binds the name and keeps the form it gets, the
// word-and-tail one on processors without SSE2 (same results). Under
// valgrind's memcheck the scans and the comparison take their byte-exact
// forms instead; the copies and the fill read and write only inside their
// arguments, and keep the processor's form, and so do all routines under
// valgrind's other tools, which do not track bytes never written (the
// instruction counts of callgrind stay those of the real forms).
#pragma once

#include "support/valgrind.h"

namespace amber::cpu {

// Asks the processor itself (cpuid); usable while the loader relocates the
// library, before any of its initialisers has run.
bool detect_sse2() __attribute__((visibility("hidden")));

// The form a routine takes on this processor, for a loader-resolved entry.
template <typename Fn> Fn* choose(Fn* sse2_form, Fn* word_form) {
  return detect_sse2() ? sse2_form : word_form;
}

// The same, for a routine that also has a byte-exact form: that one under
// memcheck. Off valgrind the check is a few no-ops, run once per binding.
template <typename Fn> Fn* choose(Fn* sse2_form, Fn* word_form, Fn* exact_form) {
  return valgrind::under_memcheck() ? exact_form : choose(sse2_form, word_form);
}

}  // namespace amber::cpu
