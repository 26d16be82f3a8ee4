/* __host_sys6(n, a, b, c, d, e, f): a Linux system call with six arguments.
   EBP carries the sixth, so it is saved around the trap. */
	.text
	.globl __host_sys6
	.hidden __host_sys6
	.type __host_sys6,@function
__host_sys6:
	pushl %ebp
	pushl %edi
	pushl %esi
	pushl %ebx
	movl 20(%esp),%eax
	movl 24(%esp),%ebx
	movl 28(%esp),%ecx
	movl 32(%esp),%edx
	movl 36(%esp),%esi
	movl 40(%esp),%edi
	movl 44(%esp),%ebp
	int $0x80
	popl %ebx
	popl %esi
	popl %edi
	popl %ebp
	ret
	.size __host_sys6,.-__host_sys6
	.section .note.GNU-stack,"",@progbits
