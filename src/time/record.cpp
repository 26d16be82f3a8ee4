// Storage of the shared broken-down record.
#include "time/record.h"

#include "support/types.h"

static_assert(sizeof(struct tm) == 9 * sizeof(amber::i32));
static_assert(__builtin_offsetof(struct tm, tm_isdst) == 8 * 4);

namespace amber::dates {
namespace {
struct tm record;
}  // namespace

struct tm& shared_record() { return record; }

}  // namespace amber::dates
