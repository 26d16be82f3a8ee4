/* Builds compiled zone files byte by byte for the zone tests: the header
   with its counts, then the transition times, their type indices, the type
   records and the abbreviation characters of the first data block. */
#ifndef TIME_ZONE_FILES_H
#define TIME_ZONE_FILES_H

#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include "calendar.h"

struct zone_type {
  long utoff;
  int isdst;
  int abbrind;
};

struct zone_image {
  unsigned char bytes[10000];
  unsigned len;
};

static void zone_put32(struct zone_image *z, unsigned long v) {
  z->bytes[z->len++] = (unsigned char)(v >> 24);
  z->bytes[z->len++] = (unsigned char)(v >> 16);
  z->bytes[z->len++] = (unsigned char)(v >> 8);
  z->bytes[z->len++] = (unsigned char)v;
}

/* The counts are written as given, so a test may lie in them; the data
   written follows the real arrays (ntimes, ntypes, nchars). */
static __attribute__((unused)) void zone_build(
    struct zone_image *z, long timecnt, long typecnt, long charcnt,
    const long *times, const unsigned char *idx, int ntimes,
    const struct zone_type *types, int ntypes, const char *chars, int nchars) {
  int i;
  z->len = 0;
  memcpy(z->bytes, "TZif", 4);
  memset(z->bytes + 4, 0, 16);
  z->len = 20;
  zone_put32(z, 0); /* UT/local indicators */
  zone_put32(z, 0); /* standard/wall indicators */
  zone_put32(z, 0); /* leap seconds */
  zone_put32(z, (unsigned long)timecnt);
  zone_put32(z, (unsigned long)typecnt);
  zone_put32(z, (unsigned long)charcnt);
  for (i = 0; i < ntimes; i++) zone_put32(z, (unsigned long)times[i]);
  for (i = 0; i < ntimes; i++) z->bytes[z->len++] = idx[i];
  for (i = 0; i < ntypes; i++) {
    zone_put32(z, (unsigned long)types[i].utoff);
    z->bytes[z->len++] = (unsigned char)types[i].isdst;
    z->bytes[z->len++] = (unsigned char)types[i].abbrind;
  }
  memcpy(z->bytes + z->len, chars, nchars);
  z->len += nchars;
}

static __attribute__((unused)) int zone_write(const char *path, const void *data,
                                               unsigned len) {
  int fd = _open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int ok = fd >= 0 && _write(fd, data, len) == (int)len;
  if (fd >= 0) _close(fd);
  return ok;
}

/* The day of month of the n-th (n 1-4) or, for n 5, the last Sunday. */
static __attribute__((unused)) int zone_sunday(long y, int m, int n) {
  static const int len[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  int days = len[m - 1] + (m == 2 && leap);
  int wday1 = (int)((days_from_civil(y, m, 1) % 7 + 11) % 7); /* 0 = Sunday */
  int d = 1 + (7 - wday1) % 7;
  while (--n > 0 && d + 7 <= days) d += 7;
  return d;
}

#endif
