/* Shows a 64x32 frame buffer and draws one flat sprite into it: the GIF
 * packet at 0x00101000 (from the test's image) goes out on GIF DMA, then
 * Exit(0). */
#include "prelude.h"

void f_00100000(Ps2Ctx* c);

void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 8u);
    /* PMODE: circuit 1 */
    ps2_st(c, 0x12000000u, 8, UINT64_C(1), 0x00100000u);
    /* DISPFB1: FBP 0, FBW 1, PSMCT32 */
    ps2_st(c, 0x12000070u, 8, UINT64_C(0x200), 0x00100004u);
    /* DISPLAY1: DW 63, DH 31, no magnification */
    ps2_st(c, 0x12000080u, 8, (UINT64_C(31) << 44) | (UINT64_C(63) << 32), 0x00100008u);
    /* D2_MADR, D2_QWC, then D2_CHCR: from memory, normal mode, start */
    ps2_st(c, 0x1000a010u, 4, UINT64_C(0x00101000), 0x0010000cu);
    ps2_st(c, 0x1000a020u, 4, UINT64_C(9), 0x00100010u);
    ps2_st(c, 0x1000a000u, 4, UINT64_C(0x101), 0x00100014u);
    /* Exit(0) */
    c->gpr[4][0] = 0;
    c->gpr[3][0] = UINT64_C(4);
    ps2_syscall(c, 0x00100018u, 0u);
    return;
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 1;
