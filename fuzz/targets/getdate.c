/* getdate with DATEMSK templates: the input's first part is the template
   file, the second the text to match, under TZ=UTC0 and again under a
   zone with daylight-saving rules. */
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "files.h"

int fuzz_one(const unsigned char *data, unsigned size) {
  struct fuzz_part parts[2];
  char *text;
  struct tm *r;
  volatile unsigned sum = 0;
  fuzz_root();
  fuzz_split(data, size, parts, 2);
  fuzz_write("datemsk", parts[0].data, parts[0].size);
  text = fuzz_text(parts[1]);
  putenv("DATEMSK=" FUZZ_ROOT "/datemsk");
  putenv("TZ=UTC0");
  tzset();
  if ((r = getdate(text)) != 0) sum += r->tm_year + r->tm_mon + r->tm_mday;
  putenv("TZ=EST5EDT,M3.2.0,M11.1.0");
  tzset();
  if ((r = getdate(text)) != 0) sum += r->tm_year + r->tm_mon + r->tm_mday;
  sum += getdate_err;
  (void)sum;
  return 0;
}
