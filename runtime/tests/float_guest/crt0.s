# Start-up of the float program: a stack, main, then a break that tells the
# host the program is done.
        .set noreorder
        .section .text.entry, "ax"
        .globl _start
        .type _start, @function
_start:
        lui     $sp, 0x0200
        addiu   $sp, $sp, -0x100
        jal     main
        nop
        break   7
        nop
        .size _start, . - _start
