# Entry of a random program on the guest: a stack, main(0, 0), then the
# kernel's Exit with main's result.
        .set noreorder
        .section .text.entry, "ax"
        .globl _start
        .type _start, @function
_start:
        lui     $sp, 0x0200
        addiu   $sp, $sp, -0x100
        move    $4, $0
        jal     main
        move    $5, $0
        move    $4, $2
        li      $3, 4
        syscall
1:      j       1b
        nop
        .size _start, . - _start
