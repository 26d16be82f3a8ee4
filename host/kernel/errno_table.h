// The translation of Linux error numbers into this system's, as a table
// derived at compile time from one list of pairs. Every number Linux can
// return has a pair.
#pragma once

#include <errno.h>

namespace host::errno_table {

struct Pair {
  short linux_number;
  short system_number;
};

// Linux numbers 1-34 are the same on both systems; the rest differ. Every
// number Linux can return has a pair: those without a counterpart here take
// the closest meaning this system has (marked "nearest"), and the kernel's
// internal numbers (512 and up, which leak only from a few drivers and file
// systems) take the meaning the kernel gives them at its own boundary.
// Linux numbers 41 and 58 are unused.
constexpr Pair differing[] = {
    {35, EDEADLK},        {36, ENAMETOOLONG},    {37, ENOLCK},
    {38, ENOSYS},         {39, ENOTEMPTY},       {40, ELOOP},
    {42, ENOMSG},         {43, EIDRM},           {44, ECHRNG},
    {45, EL2NSYNC},       {46, EL3HLT},          {47, EL3RST},
    {48, ELNRNG},         {49, EUNATCH},         {50, ENOCSI},
    {51, EL2HLT},         {52, EBADE},           {53, EBADR},
    {54, EXFULL},         {55, ENOANO},          {56, EBADRQC},
    {57, EBADSLT},        {59, EBFONT},          {60, ENOSTR},
    {61, ENODATA},        {62, ETIME},           {63, ENOSR},
    {64, ENONET},         {65, ENOPKG},          {66, EREMOTE},
    {67, ENOLINK},        {68, EADV},            {69, ESRMNT},
    {70, ECOMM},          {71, EPROTO},          {72, EMULTIHOP},
    {73, EPROTO},         // EDOTDOT, a remote file system's protocol: nearest
    {74, EBADMSG},        {75, EOVERFLOW},       {76, ENOTUNIQ},
    {77, EBADFD},         {78, EREMCHG},         {79, ELIBACC},
    {80, ELIBBAD},        {81, ELIBSCN},         {82, ELIBMAX},
    {83, ELIBEXEC},       {84, EILSEQ},          {85, ERESTART},
    {86, ESTRPIPE},       {87, EUSERS},          {88, ENOTSOCK},
    {89, EDESTADDRREQ},   {90, EMSGSIZE},        {91, EPROTOTYPE},
    {92, ENOPROTOOPT},    {93, EPROTONOSUPPORT}, {94, ESOCKTNOSUPPORT},
    // Linux's EOPNOTSUPP and ENOTSUP are one number. The host makes no
    // socket calls, so every such failure is of a file or device
    // operation: this system's ENOTSUP.
    {95, ENOTSUP},
    {96, EPFNOSUPPORT},   {97, EAFNOSUPPORT},
    {98, EADDRINUSE},     {99, EADDRNOTAVAIL},   {100, ENETDOWN},
    {101, ENETUNREACH},   {102, ENETRESET},      {103, ECONNABORTED},
    {104, ECONNRESET},    {105, ENOBUFS},        {106, EISCONN},
    {107, ENOTCONN},      {108, ESHUTDOWN},      {109, ETOOMANYREFS},
    {110, ETIMEDOUT},     {111, ECONNREFUSED},   {112, EHOSTDOWN},
    {113, EHOSTUNREACH},  {114, EALREADY},       {115, EINPROGRESS},
    {116, ESTALE},
    {117, EIO},           // EUCLEAN, a damaged file system: nearest
    {118, EINVAL},        // ENOTNAM, not a XENIX named file: nearest
    {119, ENOSPC},        // ENAVAIL, no XENIX semaphores left: nearest
    {120, EINVAL},        // EISNAM, a XENIX named file: nearest
    {121, EIO},           // EREMOTEIO: nearest
    {122, EDQUOT},
    {123, ENXIO},         // ENOMEDIUM, no medium in the drive: nearest
    {124, ENXIO},         // EMEDIUMTYPE, the wrong medium: nearest
    {125, ECANCELED},
    {126, EACCES},        // ENOKEY: nearest
    {127, EACCES},        // EKEYEXPIRED: nearest
    {128, EACCES},        // EKEYREVOKED: nearest
    {129, EACCES},        // EKEYREJECTED: nearest
    {130, EDEADLK},       // EOWNERDEAD, a lock's owner died: nearest
    {131, ENOLCK},        // ENOTRECOVERABLE, such a lock is lost: nearest
    {132, ENETDOWN},      // ERFKILL, the radio is switched off: nearest
    {133, EIO},           // EHWPOISON, a memory error: nearest
    {512, EINTR},         // ERESTARTSYS
    {513, EINTR},         // ERESTARTNOINTR
    {514, EINTR},         // ERESTARTNOHAND
    {515, ENOTTY},        // ENOIOCTLCMD
    {516, EINTR},         // ERESTART_RESTARTBLOCK
    {517, EAGAIN},        // EPROBE_DEFER
    {518, ESTALE},        // EOPENSTALE
    {519, EINVAL},        // ENOPARAM
    {521, ESTALE},        // EBADHANDLE
    {522, EIO},           // ENOTSYNC
    {523, ESTALE},        // EBADCOOKIE
    {524, ENOTSUP},       // ENOTSUPP
    {525, EINVAL},        // ETOOSMALL
    {526, EIO},           // ESERVERFAULT
    {527, ENOTSUP},       // EBADTYPE
    {528, EAGAIN},        // EJUKEBOX
    {529, EINPROGRESS},   // EIOCBQUEUED
    {530, EAGAIN},        // ERECALLCONFLICT
};

constexpr int linux_max = 530;

// Indexed by Linux number; derived from the pairs above at compile time.
struct Table {
  short to_system[linux_max + 1] = {};
  constexpr Table() {
    for (int n = 1; n <= 34; ++n) to_system[n] = static_cast<short>(n);
    for (const Pair& p : differing) to_system[p.linux_number] = p.system_number;
  }
};
constexpr Table table;

// Every number Linux can return is paired.
constexpr bool all_paired() {
  for (int n = 1; n <= linux_max; ++n) {
    const bool unused = n == 41 || n == 58 || (n > 133 && n < 512) || n == 520;
    if (!unused && table.to_system[n] == 0) return false;
  }
  return true;
}
static_assert(all_paired());
static_assert(table.to_system[95] == ENOTSUP && table.to_system[512] == EINTR);


}  // namespace host::errno_table
