# Entry of the native-check guest: a stack, then a call that reaches every
# function under test, then spin.
        .set noreorder
        .section .text.entry, "ax"
        .globl _start
_start:
        lui     $sp, 0x01f0
        lui     $4, %hi(nt_table)
        jal     nt_reach_all
        addiu   $4, $4, %lo(nt_table)
1:      j       1b
        nop
