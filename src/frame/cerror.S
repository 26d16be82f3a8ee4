/* _cerror: the shared failure path of the direct system-call entries.
   Reached by a jump with the kernel's error number in EAX: ERESTART (91)
   becomes EINTR (4), the number goes to errno and the entry's caller gets -1.
   __amber_cerror is the library-internal name of the same code, so the
   entries jump to it directly whatever the program defines. */
	.text
	.globl _cerror
	.type _cerror,@function
	.globl __amber_cerror
	.hidden __amber_cerror
_cerror:
__amber_cerror:
	cmpl $91,%eax
	jne 1f
	movl $4,%eax
1:	call 2f
2:	popl %ecx
	addl $_GLOBAL_OFFSET_TABLE_+[.-2b],%ecx
	movl errno@GOT(%ecx),%ecx
	movl %eax,(%ecx)
	movl $-1,%eax
	ret
	.size _cerror,.-_cerror
	.section .note.GNU-stack,"",@progbits
