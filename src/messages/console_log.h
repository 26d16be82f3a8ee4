// The console log device and the control record of its driver, shared by
// the labelled-message logger and the system log client.
#pragma once

#include "support/types.h"

namespace messages {

struct LogControl {
  amber::u16 module_id;
  amber::u16 sub_id;
  amber::i8 level;
  amber::u8 pad;
  amber::i16 flags;
  amber::i32 tick_time;
  amber::i32 calendar_time;
  amber::i32 sequence;
  amber::i32 priority;
};
static_assert(sizeof(LogControl) == 24);
static_assert(__builtin_offsetof(LogControl, level) == 4);
static_assert(__builtin_offsetof(LogControl, flags) == 6);
static_assert(__builtin_offsetof(LogControl, tick_time) == 8);
static_assert(__builtin_offsetof(LogControl, calendar_time) == 12);
static_assert(__builtin_offsetof(LogControl, sequence) == 16);
static_assert(__builtin_offsetof(LogControl, priority) == 20);

inline constexpr amber::i16 console_flag = 0x10;
inline constexpr char conslog_path[] = "/dev/conslog";

// A control record for one message: the fields the sender does not set are
// zero.
constexpr LogControl console_control(int priority) {
  LogControl c{};
  c.flags = console_flag;
  c.priority = priority;
  return c;
}

// Opens the console log write-only and marks the descriptor close-on-exec;
// the descriptor (or -1), and through `marked` whether marking worked.
int open_conslog(bool* marked);

// The number of characters `format` produces with `ap`, or -1 when it
// cannot be measured (the null device cannot be opened or printing failed).
int measure(const char* format, __builtin_va_list ap);

}  // namespace messages
