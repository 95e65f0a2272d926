/* Walks the command list at 0x00101000 of the test's image: GIF DMA (PATH3),
 * VIF1 DMA (VU1 programs and their packets), VIF1 read-backs of GS memory
 * into RAM, 64-bit register stores and guest time passing; then Exit(0).
 * Commands are four words {op, address, qwords, 0}, {4, address, value low,
 * value high}, {5, thousands of cycles, 0, 0} or {6, fields, microseconds, 0}
 * (each of those fields takes at least that much host time). */
#define _POSIX_C_SOURCE 200809L
#include "runtime/ps2_runtime.h"

#include <string.h>
#include <time.h>

#define PS2_EXPORT __attribute__((visibility("default")))

void f_00100000(Ps2Ctx* c);

void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 8u);
    for (uint32_t at = 0x00101000u;; at += 16) {
        uint32_t cmd[4];
        memcpy(cmd, c->ram + at, sizeof cmd);
        if (cmd[0] == 0)
            break;
        switch (cmd[0]) {
        case 1: /* GIF: normal mode from memory */
            ps2_st(c, 0x1000a010u, 4, cmd[1], 0x00100000u);
            ps2_st(c, 0x1000a020u, 4, cmd[2], 0x00100004u);
            ps2_st(c, 0x1000a000u, 4, 0x101u, 0x00100008u);
            break;
        case 2: /* VIF1: normal mode from memory */
            ps2_st(c, 0x10009010u, 4, cmd[1], 0x0010000cu);
            ps2_st(c, 0x10009020u, 4, cmd[2], 0x00100010u);
            ps2_st(c, 0x10009000u, 4, 0x101u, 0x00100014u);
            break;
        case 3: /* VIF1 FIFO turned round: GS memory into RAM */
            ps2_st(c, 0x10003c00u, 4, 1u << 23, 0x00100018u);
            ps2_st(c, 0x10009010u, 4, cmd[1], 0x0010001cu);
            ps2_st(c, 0x10009020u, 4, cmd[2], 0x00100020u);
            ps2_st(c, 0x10009000u, 4, 0x100u, 0x00100024u);
            ps2_st(c, 0x10003c00u, 4, 0, 0x00100028u);
            break;
        case 4:
            ps2_st(c, cmd[1], 8, cmd[2] | (uint64_t)cmd[3] << 32, 0x0010002cu);
            break;
        case 5: /* let cmd[1] thousand cycles pass (about 4,900 a field) */
            for (uint32_t i = 0; i < cmd[1]; ++i)
                PS2_BLOCK(c, 0x00100034u, 1000u / PS2_CYCLES_PER_INSN);
            break;
        case 6: /* host time per field, whatever the machine's speed */
            for (uint32_t f = 0; f < cmd[1]; ++f) {
                struct timespec t = {(time_t)(cmd[2] / 1000000u), (long)(cmd[2] % 1000000u) * 1000L};
                while (nanosleep(&t, &t) != 0)
                    ;
                for (uint32_t i = 0; i < 4921u; ++i)
                    PS2_BLOCK(c, 0x00100038u, 1000u / PS2_CYCLES_PER_INSN);
            }
            break;
        default:
            break;
        }
    }
    c->gpr[4][0] = 0;
    c->gpr[3][0] = UINT64_C(4);
    ps2_syscall(c, 0x00100030u, 0u);
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 1;
