/* Pseudo-terminal master requests of the host's ioctl. */
#ifndef _SYS_PTMS_H
#define _SYS_PTMS_H

/* ISPTM: succeeds on a master and gives the number N of its slave
   "/dev/pts/N"; UNLKPT: unlocks the slave so that it can be opened. */
#define ISPTM (('P' << 8) | 1)
#define UNLKPT (('P' << 8) | 2)

#endif
