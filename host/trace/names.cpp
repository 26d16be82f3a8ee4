/*
 * Compiles four name lists into constant tables; three are searched by value for a name, while the
 * open flags are handed out whole, because one value can carry several of them.
 */
#include "trace/names.h"

namespace host::trace {
namespace {

constexpr Named errors[] = {
#include "trace/errno_names.inc"
};
constexpr Named signals[] = {
#include "trace/signal_names.inc"
};
constexpr Named fcntl_commands[] = {
#include "trace/fcntl_names.inc"
};
constexpr Named open_flags[] = {
#include "trace/open_flag_names.inc"
};

// A linear search: where two names share a value, the first listed wins.
template <int N> const char* find(const Named (&table)[N], int value) {
  for (const Named& n : table)
    if (n.value == value) return n.name;
  return nullptr;
}

}  // namespace

const char* error_name(int value) { return find(errors, value); }
const char* signal_name(int value) { return find(signals, value); }
const char* fcntl_name(int value) { return find(fcntl_commands, value); }
FlagTable open_flag_names() {
  return {open_flags, static_cast<int>(sizeof open_flags / sizeof open_flags[0])};
}

}  // namespace host::trace
