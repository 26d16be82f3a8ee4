// The error texts by this system's error number, as one block of
// NUL-terminated strings (`_sys_errs`) with each number's offset into it
// (`_sys_index`) and the count of numbers (`_sys_num_err`).
#pragma once

extern "C" {
extern const char _sys_errs[];
extern const int _sys_index[];
extern const int _sys_num_err;
}
