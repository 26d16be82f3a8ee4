/* Waiting for events on descriptors. */
#ifndef _POLL_H
#define _POLL_H

#ifdef __cplusplus
extern "C" {
#endif

/* Waits on an array of descriptors: the caller sets the wanted conditions in events, and poll
   reports in revents, where POLLERR, POLLHUP and POLLNVAL can appear without being requested. */
struct pollfd {
  int fd;
  short events;
  short revents;
};

#define POLLIN 0x0001
#define POLLPRI 0x0002
#define POLLOUT 0x0004
#define POLLRDNORM 0x0040
#define POLLWRNORM POLLOUT
#define POLLRDBAND 0x0080
#define POLLWRBAND 0x0100
#define POLLNORM POLLRDNORM
#define POLLERR 0x0008
#define POLLHUP 0x0010
#define POLLNVAL 0x0020

int _poll(struct pollfd *fds, unsigned long nfds, int timeout);
int poll(struct pollfd *fds, unsigned long nfds, int timeout);

#ifdef __cplusplus
}
#endif

#endif
