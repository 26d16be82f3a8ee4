/* Classified messages: label, severity, text, action and tag, to standard
   error and/or the console. */
#ifndef _FMTMSG_H
#define _FMTMSG_H

#ifdef __cplusplus
extern "C" {
#endif

/* Severities (different from the labelled messages of <pfmt.h>). */
#define MM_NOSEV 0
#define MM_HALT 1
#define MM_ERROR 2
#define MM_WARNING 3
#define MM_INFO 4

/* Classification: where the message goes. */
#define MM_NULLMC 0L
#define MM_PRINT 0x40L
#define MM_CONSOLE 0x80L

/* Absent components. */
#define MM_NULLLBL ((char *)0)
#define MM_NULLSEV 0
#define MM_NULLTXT ((char *)0)
#define MM_NULLACT ((char *)0)
#define MM_NULLTAG ((char *)0)

/* Results. */
#define MM_OK 0
#define MM_NOMSG 1
#define MM_NOCON 4
#define MM_NOTOK (-1)

int fmtmsg(long classification, const char *label, int severity,
           const char *text, const char *action, const char *tag);
int _fmtmsg(long classification, const char *label, int severity,
            const char *text, const char *action, const char *tag);
int addseverity(int severity, const char *string);
int _addseverity(int severity, const char *string);

#ifdef __cplusplus
}
#endif

#endif
