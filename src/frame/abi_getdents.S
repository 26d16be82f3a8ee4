/* _abi_getdents(fd, buf, nbytes): directory entries, kernel call 81 through
   the i386 system-call gate. The arguments stay where the caller put them. */
	.text
	.globl _abi_getdents
	.type _abi_getdents,@function
_abi_getdents:
	movl $81,%eax
	lcall $7,$0
	jc __amber_cerror
	ret
	.size _abi_getdents,.-_abi_getdents
	.section .note.GNU-stack,"",@progbits
