// getdate: the first template of the DATEMSK file that matches the whole
// text gives the date; what the text leaves out comes from the current
// time. Failures are reported in getdate_err.
#include <time.h>

#include "getdate/state.h"

extern "C" {
int _getdate_err = 0;
}
AMBER_WEAK_ALIAS(_getdate_err, getdate_err);

namespace amber::getdate {
namespace {

// The calendar time of the working date, read in the daylight-saving state
// in force at that time unless the text named a zone.
struct tm* calc_date(const Fields& f) {
  struct tm& t = *parser.ct;
  struct tm copy = t;
  time_t when = mktime(&t);
  if (when != -1 && !f.zone && t.tm_isdst != copy.tm_isdst) {
    copy.tm_isdst = t.tm_isdst;
    when = mktime(&copy);
  } else if (when != -1 && f.zone && f.zone - 1 != t.tm_isdst) {
    when = -1;
  }
  if (when == -1) {
    _getdate_err = invalid_input;
    return nullptr;
  }
  return localtime(&when);
}

}  // namespace
}  // namespace amber::getdate

extern "C" struct tm* _getdate(const char* string) {
  using namespace amber::getdate;
  if (!settime()) return nullptr;
  parser.have_now = false;
  parser.wrong_input = 0;
  Fields fields;
  if (read_tmpl(string, fields)) return calc_date(fields);
  if (parser.wrong_input) _getdate_err = invalid_input;
  return nullptr;
}
AMBER_WEAK_ALIAS(_getdate, getdate);
