/* The system log client. */
#ifndef _SYSLOG_H
#define _SYSLOG_H

#ifdef __cplusplus
extern "C" {
#endif

/* Levels: bits 0-2 of a priority. */
#define LOG_EMERG 0
#define LOG_ALERT 1
#define LOG_CRIT 2
#define LOG_ERR 3
#define LOG_WARNING 4
#define LOG_NOTICE 5
#define LOG_INFO 6
#define LOG_DEBUG 7
#define LOG_PRIMASK 0x07

/* Facilities: the code times 8, in bits 3-9. */
#define LOG_KERN (0 << 3)
#define LOG_USER (1 << 3)
#define LOG_MAIL (2 << 3)
#define LOG_DAEMON (3 << 3)
#define LOG_AUTH (4 << 3)
#define LOG_LPR (6 << 3)
#define LOG_NEWS (7 << 3)
#define LOG_UUCP (8 << 3)
/* The facility codes are not contiguous: 5 and 9 to 14 have no name here. */
#define LOG_CRON (15 << 3)
#define LOG_LOCAL0 (16 << 3)
#define LOG_LOCAL1 (17 << 3)
#define LOG_LOCAL2 (18 << 3)
#define LOG_LOCAL3 (19 << 3)
#define LOG_LOCAL4 (20 << 3)
#define LOG_LOCAL5 (21 << 3)
#define LOG_LOCAL6 (22 << 3)
#define LOG_LOCAL7 (23 << 3)
#define LOG_NFACILITIES 24
#define LOG_FACMASK 0x03f8

#define LOG_PRI(p) ((p) & LOG_PRIMASK)
/* Gives the facility code already shifted down, not a LOG_ constant. LOG_MAIL | LOG_ERR is 16 | 3
   = 19, from which LOG_PRI gives 3 and LOG_FAC gives 2. */
#define LOG_FAC(p) (((p) & LOG_FACMASK) >> 3)
/* Takes a bare level; a priority that includes a facility would shift too far. */
#define LOG_MASK(pri) (1 << (pri))
/* Covers level 0 up to and including pri: LOG_UPTO(LOG_ERR) is (1 << 4) - 1 = 15, the bits of
   levels 0 to 3. */
#define LOG_UPTO(pri) ((1 << ((pri) + 1)) - 1)

/* Options of openlog. */
#define LOG_PID 0x01
#define LOG_CONS 0x02
#define LOG_ODELAY 0x04
#define LOG_NDELAY 0x08
#define LOG_NOWAIT 0x10

void _abi_openlog(const char *ident, int logopt, int facility);
void _abi_syslog(int priority, const char *format, ...);
void _abi_closelog(void);
int _abi_setlogmask(int mask);

#ifdef __cplusplus
}
#endif

#endif
