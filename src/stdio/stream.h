// Stream internals shared by the stream code and the formatting engines.
//
// The record and its bits are those of <stdio.h>. A buffer's end is not in
// the record: it lives in the end array of the block holding the record,
// and for descriptors below 60 `_bufendtab[fd]` shows it by descriptor too.
// The state itself (table, chain, end tables, static buffers) has one home,
// table.cpp.
#pragma once

#include <stdio.h>

#include "support/export.h"
#include "support/types.h"

namespace stdio {

using amber::i32;
using amber::u8;
using amber::u32;
using amber::u64;
using amber::usize;
using amber::min;
using byte = unsigned char;

// Descriptors below this have their buffer end, and their static buffers,
// indexed by descriptor.
inline constexpr int table_streams = _NFILE;
// Usable bytes of the static buffers and of the fallback for a block size
// the host reports as 0 or less.
inline constexpr int static_size = BUFSIZ;
// Bytes reserved in front of every buffer (for ungetc) and spare after it.
inline constexpr int reserve = 4;
inline constexpr int spare = 4;
// A one-character buffer of an unbuffered stream: 4 reserved, 4 usable.
inline constexpr int small_size = 4;
inline constexpr int small_slot = reserve + small_size;
// Records in each block appended to the chain.
inline constexpr int block_streams = 8;
// Direct transfers move multiples of this, up to `direct_max` at once.
inline constexpr u32 direct_unit = 1024;
inline constexpr u32 direct_max = 0x7fffffffu - direct_unit + 1;

// One block of stream records and the end pointer of each.
struct Link {
  FILE* iobs;
  byte** ends;
  i32 count;
  Link* next;
};
static_assert(sizeof(Link) == 16);

static_assert(sizeof(FILE) == 16);
static_assert(__builtin_offsetof(FILE, _cnt) == 0);
static_assert(__builtin_offsetof(FILE, _ptr) == 4);
static_assert(__builtin_offsetof(FILE, _base) == 8);
static_assert(__builtin_offsetof(FILE, _flag) == 12);
static_assert(__builtin_offsetof(FILE, _file) == 13);

}  // namespace stdio

// The exported state (reached through the GOT so that a program's copies
// are the ones used) and the internal entry points.
extern "C" {
extern FILE __iob[_NFILE];
extern unsigned char* _bufendtab[_NFILE + 1];
extern unsigned char _sibuf[BUFSIZ + 8];
extern unsigned char _sobuf[BUFSIZ + 8];
extern unsigned char _smbuf[_NFILE + 1][8];
extern stdio::Link __first_link;
extern FILE* _lastbuf;

FILE* _findiop(void);
unsigned char* _findbuf(FILE* stream);
void _setbufend(FILE* stream, unsigned char* end);
unsigned char* _realbufend(FILE* stream);
void _bufsync(FILE* stream, unsigned char* end);
void _flushlbf(void);
void _cleanup(void);
int _wrtchk(FILE* stream);
int _xflsbuf(FILE* stream);
}

namespace stdio {

inline bool has(const FILE* f, int bits) { return (f->_flag & bits) != 0; }
// The flags under `mask` are exactly `want`.
inline bool exactly(const FILE* f, int mask, int want) {
  return (f->_flag & mask) == want;
}

// The buffer-end lookup: each record's own end, never the end by
// descriptor, which another stream on the same descriptor may have set for
// its own buffer. The static table's records are found without a walk.
inline byte* bufend(FILE* f) {
  if (f >= __iob && f < __iob + table_streams) return __first_link.ends[f - __iob];
  return _realbufend(f);
}

// The end guard: after `_ptr` or `_cnt` moved by hand, keep `_cnt` within
// the room left up to `end`.
inline void end_guard(FILE* f, byte* end) {
  i32 cnt = f->_cnt < 0 ? 0 : f->_cnt;
  if (end - f->_ptr < cnt) _bufsync(f, end);
}

// Whether an open stream other than `f` has its buffer in `area`, one of the
// static buffers that belong to a descriptor: a second stream on that
// descriptor must not take it too, or each would overwrite the other's
// bytes.
bool held_by_other(const FILE* f, const byte* area);

// The write-readiness test: true when `_wrtchk` must run before bytes are
// stored in the buffer directly.
inline bool needs_wrtchk(const FILE* f) {
  return !exactly(f, _IOWRT | _IOEOF, _IOWRT) || f->_base == nullptr ||
         (f->_ptr == f->_base && f->_cnt == 0 && !has(f, _IONBF | _IOLBF));
}

// A record whose `_flag` is `_IOREAD` but that belongs to no descriptor: the
// memory target of the formatted-output engine, which marks it so.
inline constexpr u8 memory_target = _IOREAD;

// Only the pseudo-stream carries `_IOREAD` alone while being formatted to: a
// real stream that read straight after writing has `_IOWRT` as well and
// must keep the bounds of its own buffer.
inline bool is_memory_target(const FILE* f) { return f->_flag == memory_target; }

// What the character macros do, for the library's own use.
inline int get_char(FILE* f) {
  return --f->_cnt < 0 ? __filbuf(f) : *f->_ptr++;
}
inline int put_char(int c, FILE* f) {
  return --f->_cnt < 0 ? __flsbuf(byte(c), f) : (*f->_ptr++ = byte(c));
}

}  // namespace stdio
