/* Labelled messages: a label, a severity word and a catalogue text on one
   line, optionally sent to the console log as well. */
#ifndef _PFMT_H
#define _PFMT_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Severities (bits 0-7 of the flags word); 5 and above may be given words
   with addsev. */
#define MM_ERROR 0
#define MM_HALT 1
#define MM_WARNING 2
#define MM_INFO 3

/* Flag bits. */
#define MM_STD 0
#define MM_NOSTD 0x100  /* no label and no severity, only the text */
#define MM_GET 0
#define MM_NOGET 0x200  /* the format is used as it stands, no catalogue */
#define MM_ACTION 0x400 /* the severity word is "TO FIX" */

/* Message formats begin "catalogue:number:" followed by the default text. */
int pfmt(FILE *stream, long flags, const char *format, ...);
int _pfmt(FILE *stream, long flags, const char *format, ...);
int vpfmt(FILE *stream, long flags, const char *format, __builtin_va_list ap);
int _vpfmt(FILE *stream, long flags, const char *format, __builtin_va_list ap);
/* Print like pfmt, then log the message: the count printed, -1 when
   printing failed, -2 when it was printed but not logged. */
int lfmt(FILE *stream, long flags, const char *format, ...);
int _lfmt(FILE *stream, long flags, const char *format, ...);
int vlfmt(FILE *stream, long flags, const char *format, __builtin_va_list ap);
int _vlfmt(FILE *stream, long flags, const char *format, __builtin_va_list ap);
int setlabel(const char *label);
int _setlabel(const char *label);
int addsev(int severity, const char *string);
int _addsev(int severity, const char *string);

/* The common cores and the process-wide state behind them. */
int __pfmt_print(FILE *stream, long flags, const char *format,
                 const char **text_out, const char **severity_out,
                 __builtin_va_list ap);
int __lfmt_log(const char *text_format, const char *severity_word,
               __builtin_va_list ap, long flags, int printed);

struct __pfmt_sev {
  int severity; /* 0: a free entry */
  char *string;
};
extern char __pfmt_label[26];
extern struct __pfmt_sev *__pfmt_sev_tab;
extern int __pfmt_nsev;

#ifdef __cplusplus
}
#endif

#endif
