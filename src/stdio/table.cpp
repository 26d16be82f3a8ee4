// The one home of the stream state: the static stream table, the first link
// of the block chain, the buffer-end tables and the static buffers.
#include "stdio/stream.h"

using stdio::Link;

extern "C" {

// Slot n of _smbuf is the one-character buffer of descriptor n; stderr
// starts on slot 2 using all 8 bytes of it, unbuffered.
unsigned char _smbuf[_NFILE + 1][8];
unsigned char _sibuf[BUFSIZ + 8];
unsigned char _sobuf[BUFSIZ + 8];

FILE __iob[_NFILE] = {
    {0, nullptr, nullptr, _IOREAD, 0, {0, 0}},
    {0, nullptr, nullptr, _IOWRT, 1, {0, 0}},
    {0, _smbuf[2], _smbuf[2], _IOWRT | _IONBF, 2, {0, 0}},
};
AMBER_WEAK_ALIAS(__iob, _iob);

// Ends by descriptor, for descriptors 0 to 59; entry 60 is spare.
unsigned char* _bufendtab[_NFILE + 1] = {nullptr, nullptr, _smbuf[2] + 8};

FILE* _lastbuf = __iob + _NFILE;
}

namespace {
// The end array of the static table's block, one entry per record, stderr's
// set like its entry by descriptor; the 61st entry is never used.
unsigned char* cp_bufendtab[_NFILE + 1] = {nullptr, nullptr, _smbuf[2] + 8};
}  // namespace

extern "C" {
Link __first_link = {__iob, cp_bufendtab, _NFILE, nullptr};
}

static_assert(sizeof(__iob) == 960);
static_assert(sizeof(_smbuf) == 488);
static_assert(sizeof(_sibuf) == 1032 && sizeof(_sobuf) == 1032);
static_assert(sizeof(_bufendtab) == 61 * sizeof(void*));
