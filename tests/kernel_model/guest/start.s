# Entry of the kernel model's interpreter: a stack, main, then Exit with its
# result. ksys(n, a0, a1, a2) is one syscall with a3 taken from sys_a3; v0
# is 0 before it, so a call that leaves v0 alone answers 0.
        .set noreorder
        .section .text.entry, "ax"
        .globl _start
        .type _start, @function
_start:
        lui     $sp, 0x0200
        jal     main
        addiu   $sp, $sp, -0x100
        move    $4, $2
        li      $3, 4
        syscall
1:      j       1b
        nop
        .size _start, . - _start

        .text
        .globl  ksys
        .type   ksys, @function
ksys:
        move    $3, $4
        move    $4, $5
        move    $5, $6
        move    $6, $7
        lui     $8, %hi(sys_a3)
        lw      $7, %lo(sys_a3)($8)
        move    $2, $0
        syscall
        jr      $31
        nop
        .size   ksys, . - ksys

        .globl  kdi
        .type   kdi, @function
kdi:
        di
        jr      $31
        nop
        .size   kdi, . - kdi

        .globl  kei
        .type   kei, @function
kei:
        ei
        jr      $31
        nop
        .size   kei, . - kei
