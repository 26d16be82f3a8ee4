/* Non-local jumps. */
#ifndef _SETJMP_H
#define _SETJMP_H

#ifdef __cplusplus
extern "C" {
#endif

/* EBX, ESI, EDI, EBP, the stack pointer after setjmp returns, and the
   address it returns to. */
#define _JBLEN 6
typedef int jmp_buf[_JBLEN];

int setjmp(jmp_buf env) __attribute__((__returns_twice__));
void longjmp(jmp_buf env, int val) __attribute__((__noreturn__));

#ifdef __cplusplus
}
#endif

#endif
