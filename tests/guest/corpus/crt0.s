# Start-up of the corpus programs: a stack, main, then spin.
        .set noreorder
        .section .text.entry, "ax"
        .globl _start
        .type _start, @function
_start:
        lui     $sp, 0x0200
        addiu   $sp, $sp, -0x100
        jal     main
        nop
1:      j       1b
        nop
        .size _start, . - _start
