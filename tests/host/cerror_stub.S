/* fail_with(n): an entry that fails with error number n the way the direct
   system-call entries do, by jumping to _cerror with n in EAX. */
	.text
	.globl fail_with
	.type fail_with,@function
fail_with:
	movl 4(%esp),%eax
	jmp _cerror@PLT
	.size fail_with,.-fail_with
	.section .note.GNU-stack,"",@progbits
