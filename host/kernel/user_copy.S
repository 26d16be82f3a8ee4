/* Guarded access to memory that callers hand in. The SIGSEGV handler sends
   a fault between the begin and end labels to the fault label, which makes
   the function return -1. Both functions save ESI and EDI alike, so the
   fault label can undo either.
     __host_user_copy(dst, src, n): copy n bytes; 0, or -1 on a fault.
     __host_user_strlen(s, max): the length of s if its NUL is among the
       first max bytes; -2 if it is not; -1 on a fault. */
	.text
	.globl __host_user_copy, __host_user_strlen
	.globl __host_user_copy_begin, __host_user_copy_end
	.globl __host_user_copy_fault
	.hidden __host_user_copy, __host_user_strlen
	.hidden __host_user_copy_begin, __host_user_copy_end
	.hidden __host_user_copy_fault
__host_user_copy_begin:
	.type __host_user_copy,@function
__host_user_copy:
	pushl %esi
	pushl %edi
	movl 12(%esp),%edi
	movl 16(%esp),%esi
	movl 20(%esp),%ecx
	cld
	rep movsb
	xorl %eax,%eax
	popl %edi
	popl %esi
	ret
	.size __host_user_copy,.-__host_user_copy

	.type __host_user_strlen,@function
__host_user_strlen:
	pushl %esi
	pushl %edi
	movl 12(%esp),%edi
	movl 16(%esp),%ecx
	movl %ecx,%esi
	xorl %eax,%eax
	cld
	repne scasb
	jne 1f
	movl %esi,%eax
	subl %ecx,%eax
	decl %eax
	popl %edi
	popl %esi
	ret
1:	movl $-2,%eax
	popl %edi
	popl %esi
	ret
	.size __host_user_strlen,.-__host_user_strlen
__host_user_copy_end:

__host_user_copy_fault:
	movl $-1,%eax
	popl %edi
	popl %esi
	ret
	.section .note.GNU-stack,"",@progbits
