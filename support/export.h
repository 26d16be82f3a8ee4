// One mechanism for the library's export names.
//
// A public name `name` that is not an ANSI C function is defined once under
// the strong symbol `_name`, and `name` is a weak alias at the same address.
// Library code always calls the strong name, so a program that defines its
// own `name` replaces only the alias. Which names leave the shared object is
// decided by the folder's exports.txt, which lists both.
//
//   extern "C" int _fileno(FILE* stream) { ... }
//   AMBER_WEAK_ALIAS(_fileno, fileno);
#pragma once

#define AMBER_WEAK_ALIAS(target, name)                                        \
  extern "C" __typeof__(target) name __attribute__((weak, alias(#target)))

// The spellings that the export rule needs for a data object or a function
// that only exists under its strong name are plain `extern "C"` definitions;
// nothing more is needed since default visibility plus the version script
// decides what is exported.

// A C-named function or object that the library's own folders share but that
// never leaves the shared object.
#define AMBER_PRIVATE __attribute__((visibility("hidden")))
