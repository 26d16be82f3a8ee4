// errno, and the translation of Linux error numbers into this system's.
#include <errno.h>

#include "kernel/syscall.h"

extern "C" {
int errno = 0;
}

namespace host {
namespace {

struct Pair {
  short linux_number;
  short system_number;
};

// Linux numbers 1-34 are the same on both systems; the rest differ.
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
    {74, EBADMSG},        {75, EOVERFLOW},       {76, ENOTUNIQ},
    {77, EBADFD},         {78, EREMCHG},         {79, ELIBACC},
    {80, ELIBBAD},        {81, ELIBSCN},         {82, ELIBMAX},
    {83, ELIBEXEC},       {84, EILSEQ},          {85, ERESTART},
    {86, ESTRPIPE},       {87, EUSERS},          {88, ENOTSOCK},
    {89, EDESTADDRREQ},   {90, EMSGSIZE},        {91, EPROTOTYPE},
    {92, ENOPROTOOPT},    {93, EPROTONOSUPPORT}, {94, ESOCKTNOSUPPORT},
    {95, EOPNOTSUPP},     {96, EPFNOSUPPORT},    {97, EAFNOSUPPORT},
    {98, EADDRINUSE},     {99, EADDRNOTAVAIL},   {100, ENETDOWN},
    {101, ENETUNREACH},   {102, ENETRESET},      {103, ECONNABORTED},
    {104, ECONNRESET},    {105, ENOBUFS},        {106, EISCONN},
    {107, ENOTCONN},      {108, ESHUTDOWN},      {109, ETOOMANYREFS},
    {110, ETIMEDOUT},     {111, ECONNREFUSED},   {112, EHOSTDOWN},
    {113, EHOSTUNREACH},  {114, EALREADY},       {115, EINPROGRESS},
    {116, ESTALE},        {122, EDQUOT},         {125, ECANCELED},
    {512, EINTR},  // ERESTARTSYS and friends never reach user space
};

constexpr int linux_max = 512;

// Indexed by Linux number; derived from the pairs above at compile time.
struct Table {
  short to_system[linux_max + 1] = {};
  constexpr Table() {
    for (int n = 1; n <= 34; ++n) to_system[n] = static_cast<short>(n);
    for (const Pair& p : differing) to_system[p.linux_number] = p.system_number;
  }
};
constexpr Table table;

}  // namespace

int system_errno(int linux_errno) {
  if (linux_errno > 0 && linux_errno <= linux_max &&
      table.to_system[linux_errno] != 0)
    return table.to_system[linux_errno];
  return EINVAL;  // an unknown kernel error still reports a failure
}

i32 fail(i32 raw) {
  errno = system_errno(-raw);
  return -1;
}

}  // namespace host
