// The host-call trace: with AMBER_TRACE=FILE every traced host call appends
// one line to FILE, in this system's terms:
//
//   [pid] _open("/etc/passwd", O_RDONLY) = 3
//   [pid] _fcntl(3, F_SETFD, 1) = 0
//   [pid] _kill(812, SIGTERM) = -1 ESRCH
//
// A traced call ends in `return trace::done(__func__, result, args...);`.
// Off, that is one test of a flag that is predicted not taken.
#pragma once

#include "support/types.h"

namespace host::trace {

using amber::u32;

// Set once at start-up when the setting names a file that could be opened.
extern bool on __attribute__((visibility("hidden")));

// How an argument or result is shown.
enum class Kind : unsigned char {
  sint, uint, hex, octal, pointer, string, bytes, open_flags, fcntl_command, signal,
};

struct Arg {
  Kind kind;
  u32 value;
  u32 length = 0;  // for bytes
};

// Argument wrappers naming how a value is shown.
struct Path { const char* s; };
struct Bytes { const void* p; u32 n; };
struct OpenFlags { int v; };
struct FcntlCommand { int v; };
struct Signal { int v; };
struct Octal { u32 v; };
struct Hex { u32 v; };

inline Arg arg(int v) { return {Kind::sint, static_cast<u32>(v)}; }
inline Arg arg(long v) { return {Kind::sint, static_cast<u32>(v)}; }
inline Arg arg(unsigned v) { return {Kind::uint, v}; }
inline Arg arg(unsigned long v) { return {Kind::uint, static_cast<u32>(v)}; }
inline Arg arg(char* s) { return {Kind::string, reinterpret_cast<u32>(s)}; }
inline Arg arg(Path p) { return {Kind::string, reinterpret_cast<u32>(p.s)}; }
inline Arg arg(Bytes b) { return {Kind::bytes, reinterpret_cast<u32>(b.p), b.n}; }
inline Arg arg(OpenFlags f) { return {Kind::open_flags, static_cast<u32>(f.v)}; }
inline Arg arg(FcntlCommand c) { return {Kind::fcntl_command, static_cast<u32>(c.v)}; }
inline Arg arg(Signal s) { return {Kind::signal, static_cast<u32>(s.v)}; }
inline Arg arg(Octal o) { return {Kind::octal, o.v}; }
inline Arg arg(Hex h) { return {Kind::hex, h.v}; }
template <typename T> inline Arg arg(T* p) { return {Kind::pointer, reinterpret_cast<u32>(p)}; }

// Whether a result is the failure value: -1, a null pointer, or SIG_ERR.
inline bool failure(int r) { return r == -1; }
inline bool failure(long r) { return r == -1; }
inline bool failure(unsigned) { return false; }
inline bool failure(unsigned long) { return false; }
template <typename T> inline bool failure(T* p) { return p == nullptr; }
template <typename R, typename... A> inline bool failure(R (*p)(A...)) {
  return reinterpret_cast<long>(p) == -1;
}

// Writes the line; errno names the error of a failed call. No result for
// a call that does not return.
void record(const char* name, const Arg* args, int count, const Arg* result, bool failed)
    __attribute__((visibility("hidden"), cold));

template <typename R, typename... A> inline R done(const char* name, R result, A... a) {
  if (__builtin_expect(on, false)) {
    const Arg args[] = {arg(a)..., Arg{Kind::sint, 0}};
    const Arg r = arg(result);
    record(name, args, sizeof...(A), &r, failure(result));
  }
  return result;
}

// A call that does not return (or returns nothing): the line without a
// result, written before it happens.
template <typename... A> inline void begin(const char* name, A... a) {
  if (__builtin_expect(on, false)) {
    const Arg args[] = {arg(a)..., Arg{Kind::sint, 0}};
    record(name, args, sizeof...(A), nullptr, false);
  }
}

}  // namespace host::trace
