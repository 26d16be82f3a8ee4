/* _abi_vfork(): kernel call 119 through the i386 system-call gate.
   The child borrows the parent's stack until it executes or exits, so the
   return address is taken off the stack into ECX first: whatever the child
   writes there, the parent returns to the right place. EDX nonzero after the
   trap means this is the child, which gets 0. */
	.text
	.globl _abi_vfork
	.type _abi_vfork,@function
_abi_vfork:
	popl %ecx
	movl $119,%eax
	lcall $7,$0
	jc 2f
	testl %edx,%edx
	jz 1f
	xorl %eax,%eax
1:	jmp *%ecx
2:	pushl %ecx
	jmp __amber_cerror
	.size _abi_vfork,.-_abi_vfork
	.section .note.GNU-stack,"",@progbits
