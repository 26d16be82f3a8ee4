// The class predicates and case converters: one load from the table and
// one mask each. The predicates return the masked bits themselves.
#include "ctype/table.h"
#include "support/export.h"

namespace ct = amber::ctype;

namespace {

constexpr amber::u8 letter = ct::upper | ct::lower;
constexpr amber::u8 alnum = letter | ct::digit;
constexpr amber::u8 graph = alnum | ct::punct;
constexpr amber::u8 print = graph | ct::blank;

inline int has(int c, amber::u8 bits) { return ct::class_of(c) & bits; }

}  // namespace

extern "C" {
int isupper(int c) { return has(c, ct::upper); }
int islower(int c) { return has(c, ct::lower); }
int isalpha(int c) { return has(c, letter); }
int isdigit(int c) { return has(c, ct::digit); }
int isalnum(int c) { return has(c, alnum); }
int isxdigit(int c) { return has(c, ct::xdigit); }
int isspace(int c) { return has(c, ct::space); }
int ispunct(int c) { return has(c, ct::punct); }
int iscntrl(int c) { return has(c, ct::cntrl); }
int isgraph(int c) { return has(c, graph); }
int isprint(int c) { return has(c, print); }

int toupper(int c) { return has(c, ct::lower) ? ct::conv_of(c) : c; }
int tolower(int c) { return has(c, ct::upper) ? ct::conv_of(c) : c; }
// Unconditional: for arguments already known to be of the other case.
int _toupper(int c) { return ct::conv_of(c); }
int _tolower(int c) { return ct::conv_of(c); }

int _isascii(int c) { return (c & ~0x7f) == 0; }
int _toascii(int c) { return c & 0x7f; }
}

AMBER_WEAK_ALIAS(_isascii, isascii);
AMBER_WEAK_ALIAS(_toascii, toascii);
