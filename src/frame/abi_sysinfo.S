/* _abi_sysinfo(command, buf, count): system information, kernel call 139
   through the i386 system-call gate. */
	.text
	.globl _abi_sysinfo
	.type _abi_sysinfo,@function
_abi_sysinfo:
	movl $139,%eax
	lcall $7,$0
	jc __amber_cerror
	ret
	.size _abi_sysinfo,.-_abi_sysinfo
	.section .note.GNU-stack,"",@progbits
