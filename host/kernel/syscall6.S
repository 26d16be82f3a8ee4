/* __host_sys6(n, a, b, c, d, e, f): a Linux system call with six arguments.
   EBP carries the sixth, so it is saved around the call. The kernel entry
   is fetched first and kept on the stack, since every register then holds
   an argument. */
	.text
	.globl __host_sys6
	.hidden __host_sys6
	.type __host_sys6,@function
__host_sys6:
	pushl %ebp
	pushl %edi
	pushl %esi
	pushl %ebx
	call 1f
1:	popl %eax
	addl $_GLOBAL_OFFSET_TABLE_+[.-1b],%eax
	pushl __host_kernel_entry@GOTOFF(%eax)
	movl 24(%esp),%eax
	movl 28(%esp),%ebx
	movl 32(%esp),%ecx
	movl 36(%esp),%edx
	movl 40(%esp),%esi
	movl 44(%esp),%edi
	movl 48(%esp),%ebp
	call *(%esp)
	addl $4,%esp
	popl %ebx
	popl %esi
	popl %edi
	popl %ebp
	ret
	.size __host_sys6,.-__host_sys6
	.section .note.GNU-stack,"",@progbits
