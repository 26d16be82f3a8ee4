// The interpreter's entry: the kernel leaves argc, the argument and
// environment vectors and the auxiliary vector on the stack.
	.text
	.globl _start
	.type _start, @function
_start:
	xorl %ebp, %ebp
	movl %esp, %eax
	andl $-16, %esp
	subl $12, %esp
	pushl %eax
	call interp_main
	hlt
	.size _start, .-_start
	.section .note.GNU-stack, "", @progbits
