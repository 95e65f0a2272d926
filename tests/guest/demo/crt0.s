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

        KCALL   sys_set_gs_crt, 2
        KCALL   sys_exit, 4
        KCALL   sys_add_intc_handler, 16
        KCALL   sys_add_dmac_handler, 18
        KCALL   sys_enable_intc, 20
        KCALL   sys_enable_dmac, 22
        KCALL   sys_create_thread, 32
        KCALL   sys_start_thread, 34
        KCALL   sys_exit_thread, 35
        KCALL   sys_get_thread_id, 47
        KCALL   sys_create_sema, 64
        KCALL   sys_signal_sema, 66
        KCALL   sys_isignal_sema, -67
        KCALL   sys_wait_sema, 68
        KCALL   sys_flush_cache, 100
        KCALL   sys_sif_set_dma, 119
        KCALL   sys_sif_set_dchain, 120
        KCALL   sys_isif_set_dchain, -120
        KCALL   sys_sif_set_reg, 121
        KCALL   sys_sif_get_reg, 122
        KCALL   sys_set_alarm, 252

# store64(address, low word, high word): one 64-bit store, as the GS's
# privileged registers want them.
        .set    push
        .set    gp=64
        .globl  store64
store64:
        dsll32  $a2, $a2, 0
        dsll32  $a1, $a1, 0
        dsrl32  $a1, $a1, 0
        or      $a2, $a2, $a1
        sd      $a2, 0($a0)
        jr      $ra
        nop
        .set    pop
