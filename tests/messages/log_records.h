/* Taking apart the framed records that the host writes for _putmsg: the
   control part's length as a 32-bit little-endian word, the control part,
   the data part's length, the data part. */
struct log_record {
  int ctl_len, data_len;
  const unsigned char *ctl, *data;
};

static __attribute__((unused)) unsigned record_word(const unsigned char *p) {
  return p[0] | p[1] << 8 | p[2] << 16 | (unsigned)p[3] << 24;
}

/* Splits n bytes into at most max records; the count, or -1 when the
   bytes do not end on a record boundary. */
static __attribute__((unused)) int split_records(const unsigned char *p, int n, struct log_record *r, int max) {
  int count = 0;
  while (n > 0 && count < max) {
    if (n < 8) return -1;
    r[count].ctl_len = (int)record_word(p);
    if (r[count].ctl_len < 0 || r[count].ctl_len > n - 8) return -1;
    r[count].ctl = p + 4;
    r[count].data_len = (int)record_word(p + 4 + r[count].ctl_len);
    if (r[count].data_len < 0 || r[count].data_len > n - 8 - r[count].ctl_len) return -1;
    r[count].data = p + 8 + r[count].ctl_len;
    p += 8 + r[count].ctl_len + r[count].data_len;
    n -= 8 + r[count].ctl_len + r[count].data_len;
    count++;
  }
  return n == 0 ? count : -1;
}

/* The control record of the console log with the given priority: level 0,
   flags 0x10, every field the sender does not set zero. */
static __attribute__((unused)) void expected_control(unsigned char ctl[24], int priority) {
  int i;
  for (i = 0; i < 24; i++) ctl[i] = 0;
  ctl[6] = 0x10;
  ctl[20] = (unsigned char)priority;
  ctl[21] = (unsigned char)(priority >> 8);
  ctl[22] = (unsigned char)(priority >> 16);
  ctl[23] = (unsigned char)(priority >> 24);
}
