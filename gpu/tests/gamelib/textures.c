/* Shows a 64 x 32 frame buffer and walks the test's phase list at 0x00100f00:
 * entries of {GIF packet address, quadwords, repeats, 0}. Each packet is sent
 * by GIF DMA `repeats` times, a few times in every vblank, then the next
 * entry follows; repeats 0 sends it until the test's vblank limit stops the run. */
#include "runtime/ps2_runtime.h"

#define PS2_EXPORT __attribute__((visibility("default")))

void f_00100000(Ps2Ctx* c);

void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 8u);
    /* PMODE: circuit 1; DISPFB1: FBP 0, FBW 1, PSMCT32; DISPLAY1: 64 x 32 */
    ps2_st(c, 0x12000000u, 8, UINT64_C(1), 0x00100000u);
    ps2_st(c, 0x12000070u, 8, UINT64_C(0x200), 0x00100004u);
    ps2_st(c, 0x12000080u, 8, (UINT64_C(31) << 44) | (UINT64_C(63) << 32), 0x00100008u);
    for (uint32_t entry = 0x00100f00u;; entry += 16u) {
        PS2_BLOCK(c, 0x0010000cu, 4u);
        const uint64_t madr = ps2_ld(c, entry, 4, 0, 0x0010000cu);
        const uint64_t qwc = ps2_ld(c, entry + 4u, 4, 0, 0x00100010u);
        const uint64_t repeats = ps2_ld(c, entry + 8u, 4, 0, 0x00100014u);
        for (uint64_t n = 0; repeats == 0 || n < repeats; ++n) {
            PS2_BLOCK(c, 0x00100018u, 4u);
            /* D2_MADR, D2_QWC, then D2_CHCR: from memory, normal mode, start */
            ps2_st(c, 0x1000a010u, 4, madr, 0x00100018u);
            ps2_st(c, 0x1000a020u, 4, qwc, 0x0010001cu);
            ps2_st(c, 0x1000a000u, 4, UINT64_C(0x101), 0x00100020u);
            /* About a quarter of a vblank of other work. */
            for (int i = 0; i < 20000; ++i)
                PS2_BLOCK(c, 0x00100024u, 64u);
        }
    }
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 1;
