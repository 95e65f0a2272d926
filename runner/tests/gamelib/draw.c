/* Shows a 64x32 frame buffer and sends what the test's image holds at
 * 0x00101000 to VIF1 by DMA (its quadword count is the word at 0x00100f00),
 * then prints "drawn" on the TTY. Entry 0x00100000 then exits with 0; entry
 * 0x00100100 sleeps for good, so vblanks go on until the test's limit. */
#include "prelude.h"

void f_00100000(Ps2Ctx* c);
void f_00100100(Ps2Ctx* c);

static void draw(Ps2Ctx* c, uint32_t pc) {
    PS2_BLOCK(c, pc, 16u);
    /* PMODE: circuit 1; DISPFB1: FBP 0, FBW 1, PSMCT32; DISPLAY1: 64x32 */
    ps2_st(c, 0x12000000u, 8, UINT64_C(1), pc);
    ps2_st(c, 0x12000070u, 8, UINT64_C(0x200), pc + 4u);
    ps2_st(c, 0x12000080u, 8, (UINT64_C(31) << 44) | (UINT64_C(63) << 32), pc + 8u);
    /* D1_MADR, D1_QWC, then D1_CHCR: from memory, normal mode, start */
    uint64_t qwc = ps2_ld(c, 0x00100f00u, 4, 1, pc + 12u);
    ps2_st(c, 0x10009010u, 4, UINT64_C(0x00101000), pc + 16u);
    ps2_st(c, 0x10009020u, 4, qwc, pc + 20u);
    ps2_st(c, 0x10009000u, 4, UINT64_C(0x101), pc + 24u);
    static const char text[] = "drawn\n";
    for (const char* s = text; *s; ++s)
        ps2_st(c, 0x1000f180u, 1, (uint64_t)(uint8_t)*s, pc + 28u);
}

void f_00100000(Ps2Ctx* c) {
    draw(c, 0x00100000u);
    PS2_BLOCK(c, 0x00100040u, 3u);
    /* Exit(0) */
    c->gpr[4][0] = 0;
    c->gpr[3][0] = UINT64_C(4);
    ps2_syscall(c, 0x00100044u, 0u);
}

void f_00100100(Ps2Ctx* c) {
    draw(c, 0x00100100u);
    PS2_BLOCK(c, 0x00100140u, 2u);
    /* SleepThread: nobody wakes it */
    c->gpr[3][0] = UINT64_C(50);
    ps2_syscall(c, 0x00100144u, 0u);
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {
    {0x00100000u, f_00100000}, {0x00100100u, f_00100100}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 2;
