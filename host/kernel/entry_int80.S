/* __host_int80: the kernel entry used before the vDSO's is known, with the
   same register convention. */
	.text
	.globl __host_int80
	.hidden __host_int80
	.type __host_int80,@function
__host_int80:
	int $0x80
	ret
	.size __host_int80,.-__host_int80
	.section .note.GNU-stack,"",@progbits
