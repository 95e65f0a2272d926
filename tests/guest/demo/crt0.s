# Start-up of the demo program and the kernel calls it makes.
        .set noreorder
        .section .text.entry, "ax"
        .globl _start
_start:
        lui     $sp, 0x0200
        addiu   $sp, $sp, -0x100
        jal     main
        nop
        move    $a0, $v0
        jal     sys_exit
        nop
1:      j       1b
        nop

        .text
        .macro  KCALL name, number
        .globl  \name
\name:
        li      $v1, \number
        syscall
        jr      $ra
        nop
        .endm

        KCALL   sys_exit, 4
        KCALL   sys_create_thread, 32
        KCALL   sys_start_thread, 34
        KCALL   sys_exit_thread, 35
        KCALL   sys_get_thread_id, 47
        KCALL   sys_create_sema, 64
        KCALL   sys_signal_sema, 66
        KCALL   sys_wait_sema, 68
