/* Messages to stream devices. */
#ifndef _STROPTS_H
#define _STROPTS_H

#ifdef __cplusplus
extern "C" {
#endif

/* One part of a message: len bytes at buf (maxlen is for receiving). A
   null part or a length of -1 means the part is absent. */
struct strbuf {
  int maxlen;
  int len;
  char *buf;
};

#define RS_HIPRI 1 /* a high-priority message */

/* Sends one message. Where there is no stream driver, the message is
   written as one record: the control part's length as a 32-bit
   little-endian word, the control bytes, the data part's length likewise,
   the data bytes (an absent part has length 0). */
int _putmsg(int fd, const struct strbuf *ctl, const struct strbuf *data,
            int flags);
int putmsg(int fd, const struct strbuf *ctl, const struct strbuf *data,
           int flags);

#ifdef __cplusplus
}
#endif

#endif
