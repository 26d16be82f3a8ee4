/* Message catalogue lookup. */
#ifndef _NL_TYPES_H
#define _NL_TYPES_H

#ifdef __cplusplus
extern "C" {
#endif

typedef int nl_item;

/* The text of message `number` of catalogue `catalogue` in the current
   LC_MESSAGES locale, or `dflt` when there is none. */
char *__gtxt(const char *catalogue, int number, const char *dflt);
/* The same for a message named "catalogue:number"; "Message not found!!\n"
   when there is neither a text nor a default. */
char *_gettxt(const char *id, const char *dflt);
char *gettxt(const char *id, const char *dflt);

#ifdef __cplusplus
}
#endif

#endif
