# Entry of the bench guest: a stack, then a call that reaches every kernel.
        .set noreorder
        .section .text.entry, "ax"
        .globl _start
_start:
        lui     $sp, 0x01f0
        jal     bk_reach_all
        nop
1:      j       1b
        nop
