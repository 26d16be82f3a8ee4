// The name counters: tmpnam's and tmpfile's over lower-case letters,
// tempnam's over upper-case ones.
#include "tempfiles/name_counter.h"

namespace tempfiles {
NameCounter tmpnam_counter('a'), tmpfile_counter('a'), tempnam_counter('A');
}
