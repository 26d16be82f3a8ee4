// The error-text tables, built at compile time from one list of numbers and
// texts. Numbers that this system leaves unassigned read "Error N".
#include <errno.h>

namespace host {
namespace errtext {

// Builds one block of NUL-terminated error texts and an index of where each text starts, so that
// error number e has its text at _sys_errs.text + _sys_index.at[e]. The list of numbers and texts
// is the single source: the highest number in it fixes the table size, and numbers without a row
// get a generated text. make_blob and make_index walk the numbers in the same order, and the
// lengths from text_length have to match the bytes make_blob writes, or the offsets would point
// into the wrong texts.
struct Text {
  int number;
  const char* text;
};

// Rows may stand in any order, because they are looked up by number, and a gap in the numbering
// needs no row. A new row changes the offsets of the texts after it, which are recomputed with the
// rest.
constexpr Text texts[] = {
    {0, "Error 0"},
    {EPERM, "Not owner"},
    {ENOENT, "No such file or directory"},
    {ESRCH, "No such process"},
    {EINTR, "Interrupted system call"},
    {EIO, "I/O error"},
    {ENXIO, "No such device or address"},
    {E2BIG, "Arg list too long"},
    {ENOEXEC, "Exec format error"},
    {EBADF, "Bad file number"},
    {ECHILD, "No child processes"},
    {EAGAIN, "Resource temporarily unavailable"},
    {ENOMEM, "Not enough space"},
    {EACCES, "Permission denied"},
    {EFAULT, "Bad address"},
    {ENOTBLK, "Block device required"},
    {EBUSY, "Device busy"},
    {EEXIST, "File exists"},
    {EXDEV, "Cross-device link"},
    {ENODEV, "No such device"},
    {ENOTDIR, "Not a directory"},
    {EISDIR, "Is a directory"},
    {EINVAL, "Invalid argument"},
    {ENFILE, "File table overflow"},
    {EMFILE, "Too many open files"},
    {ENOTTY, "Inappropriate ioctl for device"},
    {ETXTBSY, "Text file busy"},
    {EFBIG, "File too large"},
    {ENOSPC, "No space left on device"},
    {ESPIPE, "Illegal seek"},
    {EROFS, "Read-only file system"},
    {EMLINK, "Too many links"},
    {EPIPE, "Broken pipe"},
    {EDOM, "Argument out of domain"},
    {ERANGE, "Result too large"},
    {ENOMSG, "No message of desired type"},
    {EIDRM, "Identifier removed"},
    {ECHRNG, "Channel number out of range"},
    {EL2NSYNC, "Level 2 not synchronized"},
    {EL3HLT, "Level 3 halted"},
    {EL3RST, "Level 3 reset"},
    {ELNRNG, "Link number out of range"},
    {EUNATCH, "Protocol driver not attached"},
    {ENOCSI, "No CSI structure available"},
    {EL2HLT, "Level 2 halted"},
    {EDEADLK, "Deadlock situation detected/avoided"},
    {ENOLCK, "No record locks available"},
    {ECANCELED, "Operation canceled"},
    {ENOTSUP, "Operation not supported"},
    {EDQUOT, "Disc quota exceeded"},
    {EBADE, "Bad exchange descriptor"},
    {EBADR, "Bad request descriptor"},
    {EXFULL, "Message tables full"},
    {ENOANO, "Anode table overflow"},
    {EBADRQC, "Bad request code"},
    {EBADSLT, "Invalid slot"},
    {EDEADLOCK, "File locking deadlock"},
    {EBFONT, "Bad font file format"},
    {ENOSTR, "Not a stream device"},
    {ENODATA, "No data available"},
    {ETIME, "Timer expired"},
    {ENOSR, "Out of stream resources"},
    {ENONET, "Machine is not on the network"},
    {ENOPKG, "Package not installed"},
    {EREMOTE, "Object is remote"},
    {ENOLINK, "Link has been severed"},
    {EADV, "Advertise error"},
    {ESRMNT, "Srmount error"},
    {ECOMM, "Communication error on send"},
    {EPROTO, "Protocol error"},
    {EMULTIHOP, "Multihop attempted"},
    {EBADMSG, "Not a data message"},
    {ENAMETOOLONG, "File name too long"},
    {EOVERFLOW, "Value too large for defined data type"},
    {ENOTUNIQ, "Name not unique on network"},
    {EBADFD, "File descriptor in bad state"},
    {EREMCHG, "Remote address changed"},
    {ELIBACC, "Cannot access a needed shared library"},
    {ELIBBAD, "Accessing a corrupted shared library"},
    {ELIBSCN, ".lib section in a.out corrupted"},
    {ELIBMAX, "Attempting to link in more shared libraries than system limit"},
    {ELIBEXEC, "Cannot exec a shared library directly"},
    {EILSEQ, "Illegal byte sequence"},
    {ENOSYS, "Operation not applicable"},
    {ELOOP, "Number of symbolic links encountered during path name traversal exceeds MAXSYMLINKS"},
    {ERESTART, "Restartable system call"},
    {ESTRPIPE, "If pipe/FIFO, don't sleep in stream head"},
    {ENOTEMPTY, "Directory not empty"},
    {EUSERS, "Too many users"},
    {ENOTSOCK, "Socket operation on non-socket"},
    {EDESTADDRREQ, "Destination address required"},
    {EMSGSIZE, "Message too long"},
    {EPROTOTYPE, "Protocol wrong type for socket"},
    {ENOPROTOOPT, "Option not supported by protocol"},
    {EPROTONOSUPPORT, "Protocol not supported"},
    {ESOCKTNOSUPPORT, "Socket type not supported"},
    {EOPNOTSUPP, "Operation not supported on transport endpoint"},
    {EPFNOSUPPORT, "Protocol family not supported"},
    {EAFNOSUPPORT, "Address family not supported by protocol family"},
    {EADDRINUSE, "Address already in use"},
    {EADDRNOTAVAIL, "Cannot assign requested address"},
    {ENETDOWN, "Network is down"},
    {ENETUNREACH, "Network is unreachable"},
    {ENETRESET, "Network dropped connection because of reset"},
    {ECONNABORTED, "Software caused connection abort"},
    {ECONNRESET, "Connection reset by peer"},
    {ENOBUFS, "No buffer space available"},
    {EISCONN, "Transport endpoint is already connected"},
    {ENOTCONN, "Transport endpoint is not connected"},
    {ESHUTDOWN, "Cannot send after socket shutdown"},
    {ETOOMANYREFS, "Too many references: cannot splice"},
    {ETIMEDOUT, "Connection timed out"},
    {ECONNREFUSED, "Connection refused"},
    {EHOSTDOWN, "Host is down"},
    {EHOSTUNREACH, "No route to host"},
    {EALREADY, "Operation already in progress"},
    {EINPROGRESS, "Operation now in progress"},
    {ESTALE, "Stale NFS file handle"},
};

constexpr int highest() {
  int n = 0;
  for (const Text& t : texts) n = t.number > n ? t.number : n;
  return n;
}
// Numbers start at 0, so the table has one more slot than the highest number.
constexpr int count = highest() + 1;

constexpr int length(const char* s) {
  int n = 0;
  while (s[n]) ++n;
  return n;
}

// Null marks a gap, which text_length and make_blob both answer with the generated text.
constexpr const char* assigned(int number) {
  for (const Text& t : texts)
    if (t.number == number) return t.text;
  return nullptr;
}

// "Error N" for a number without a text of its own.
constexpr int unassigned_length(int number) {
  // Six characters for "Error " and its blank, then the digits: 58 gives 6 + 2 = 8, the length of
  // "Error 58". The digit count holds for numbers up to 999.
  return 6 + (number >= 100 ? 3 : number >= 10 ? 2 : 1);
}

constexpr int text_length(int number) {
  const char* t = assigned(number);
  return t ? length(t) : unassigned_length(number);
}

constexpr int total_bytes() {
  int n = 0;
  // The extra 1 is each text's NUL.
  for (int e = 0; e < count; ++e) n += text_length(e) + 1;
  return n;
}

// The exported objects are these two records; programs see them as a char
// array and an int array.
struct Blob {
  // Exactly as long as all the texts with their NULs, so there is no padding between or after
  // them.
  char text[total_bytes()];
};
// Byte offsets into Blob::text, one for each error number, gaps included.
struct Index {
  int at[count];
};

// Writes the texts back to back in number order; at is the next free byte and ends equal to
// total_bytes().
constexpr Blob make_blob() {
  Blob b{};
  int at = 0;
  for (int e = 0; e < count; ++e) {
    if (const char* t = assigned(e)) {
      for (int i = 0; t[i]; ++i) b.text[at++] = t[i];
    } else {
      for (const char* c = "Error "; *c; ++c) b.text[at++] = *c;
      // Digits come out lowest first, so 58 is stored as '8', '5' and then copied backwards. Three
      // places are enough for numbers below 1000.
      char digits[3] = {};
      int nd = 0;
      for (int v = e; v; v /= 10) digits[nd++] = static_cast<char>('0' + v % 10);
      if (nd == 0) digits[nd++] = '0';
      while (nd) b.text[at++] = digits[--nd];
    }
    b.text[at++] = '\0';
  }
  return b;
}

// Adds up the same lengths that make_blob fills. "Error 0" takes 7 + 1 bytes, so number 1 starts
// at 8; its text "Not owner" takes 9 + 1, so number 2 starts at 18.
constexpr Index make_index() {
  Index x{};
  int at = 0;
  for (int e = 0; e < count; ++e) {
    x.at[e] = at;
    at += text_length(e) + 1;
  }
  return x;
}

// Each row matches itself once, so a count other than 1 means two rows share a number. assigned
// would return the first of them and the second text would never be seen.
constexpr bool distinct_numbers() {
  for (const Text& a : texts) {
    int seen = 0;
    for (const Text& b : texts) seen += a.number == b.number;
    if (seen != 1) return false;
  }
  return true;
}
static_assert(distinct_numbers());
// Pins the size of the exported index and the value of _sys_num_err. A row with a number above
// ESTALE stops the build here instead of quietly enlarging them.
static_assert(count == ESTALE + 1);

}  // namespace errtext
}  // namespace host

// Exported in the shapes of messages/error_texts.h: a char array and an int
// array to the programs and library code that read them.
extern "C" {
// These declarations must come before the definitions: a const object at namespace scope otherwise
// has internal linkage in C++, and the symbols would not be exported.
extern const host::errtext::Blob _sys_errs;
extern const host::errtext::Index _sys_index;
extern const int _sys_num_err;
}
const host::errtext::Blob _sys_errs = host::errtext::make_blob();
const host::errtext::Index _sys_index = host::errtext::make_index();
// The number of slots, not the highest error number: valid indexes run from 0 to _sys_num_err - 1.
const int _sys_num_err = host::errtext::count;
