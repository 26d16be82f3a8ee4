/* __host_sigreturn: where a signal handler returns to; the kernel then
   restores the interrupted context from the frame on the stack. */
	.text
	.globl __host_sigreturn
	.hidden __host_sigreturn
	.type __host_sigreturn,@function
	nop
__host_sigreturn:
	movl $173,%eax		/* rt_sigreturn */
	int $0x80
	.size __host_sigreturn,.-__host_sigreturn
	.section .note.GNU-stack,"",@progbits
