/* _start: the program's entry point. The kernel (or the dynamic loader)
   leaves argc, argv and envp on the stack and, from the loader, the address
   of its finaliser in EDX. The C part, __amber_start, does the rest. */
	.text
	.globl _start
	.type _start,@function
_start:
	xorl %ebp,%ebp
	movl %esp,%eax
	andl $-16,%esp
	subl $8,%esp
	pushl %edx
	pushl %eax
	call __amber_start
	hlt
	.size _start,.-_start
	.section .note.GNU-stack,"",@progbits
