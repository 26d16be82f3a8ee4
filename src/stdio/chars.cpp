// The out-of-line forms of the character macros and state queries.
#include "stdio/stream.h"

#undef getc
#undef putc
#undef getchar
#undef putchar
#undef feof
#undef ferror
#undef clearerr
#undef fileno

using namespace stdio;

extern "C" {

// A count of 1 drops to 0 and yields the buffered byte; a count of 0 drops to -1 and refills
// through __filbuf.
int getc(FILE* f) { return get_char(f); }
int fgetc(FILE* f) { return get_char(f); }
int getchar(void) { return get_char(&__iob[0]); }
int putc(int c, FILE* f) { return put_char(c, f); }
int fputc(int c, FILE* f) { return put_char(c, f); }
int putchar(int c) { return put_char(c, &__iob[1]); }

// The raw flag bit comes back, so true means nonzero, not necessarily 1.
int feof(FILE* f) { return f->_flag & _IOEOF; }
int ferror(FILE* f) { return f->_flag & _IOERR; }
void clearerr(FILE* f) { f->_flag &= u8(~(_IOERR | _IOEOF)); }
int _fileno(FILE* f) { return f->_file; }
}
AMBER_WEAK_ALIAS(_fileno, fileno);
