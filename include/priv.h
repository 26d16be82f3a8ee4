/* Process privileges: requests handed to the host's privilege call
   _procpriv. The privilege words follow cmd and end with a 0 word; cmd is 0,
   1, 2 or 4, and what the commands and words mean is the host's affair.
   Once _procpriv has returned 0, later requests through the same function
   are skipped and give 0. procprivc also skips every request when the
   host's security system (_secsys, queried once) lacks the privilege
   capability. Returns _procpriv's result, 0 when skipped, or -1 with errno
   EINVAL for another cmd. */
#ifndef _PRIV_H
#define _PRIV_H

#ifdef __cplusplus
extern "C" {
#endif

int _procprivl(int cmd, ...);
int procprivl(int cmd, ...);
int _procprivc(int cmd, ...);
int procprivc(int cmd, ...);

#ifdef __cplusplus
}
#endif

#endif
