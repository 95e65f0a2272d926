/* Plays a sequence data block through the game's sound driver module the way
 * the game's sound library does it by SIF RPC: AMSOUND is loaded through
 * LOADFILE, server 17 is initialised (function 1), group 0 gets its buffer
 * (4), the block goes into IOP memory at 0x30000 and is named for group 0
 * (5) and as the MIDI block (17, 18); the song starts (19), then sequence
 * (set, sequence) of group 0 (7). The block's size, set, sequence and the
 * vblanks to spend are the words at 0x00100f00-0x00100f0c; a nonzero word at
 * 0x00100f10 leaves function 4 out. The block itself is at 0x00180000. After the vblanks one more call (25) brings the module up
 * to the clock and the game exits with 0x21. */
#include "sif_guest.h"

void f_00100000(Ps2Ctx* c);
void f_00100800(Ps2Ctx* c);

#define BLOCK_EE 0x00180000u
#define BLOCK_IOP 0x00030000u

void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 4u);
    const uint32_t size = ld32(c, 0x00100f00u), set = ld32(c, 0x00100f04u), seq = ld32(c, 0x00100f08u);
    const uint32_t vblanks = ld32(c, 0x00100f0cu);
    sif_start(c, 0x00100800u);
    load_module(c, "cdrom0:\\MODULES\\AMSOUND.IRX;1");
    uint32_t d, b;
    bind(c, 17u, &d, &b);
    am_call(c, d, b, 1, 0, 0, 0);
    const uint32_t group[2] = {0, 4096};
    if (!ld32(c, 0x00100f10u))
        am_call(c, d, b, 4, group, 2, 4);
    record(c, RECORDS, BLOCK_EE, BLOCK_IOP, (size + 15u) & ~15u, 0);
    sys(c, 119, RECORDS, 1, 0, 0);
    const uint32_t load[4] = {0, 0, 0, BLOCK_IOP};
    am_call(c, d, b, 5, load, 4, 0);
    const uint32_t song[2] = {0, 64};
    am_call(c, d, b, 17, song, 2, 4);
    am_call(c, d, b, 18, load, 4, 0);
    am_call(c, d, b, 19, load, 1, 4);
    const uint32_t play[3] = {0, set, seq};
    am_call(c, d, b, 7, play, 3, 4);
    for (uint32_t k = 0; k < vblanks; ++k)
        PS2_BLOCK(c, 0x00100310u, 4920115u); /* one NTSC vblank's worth of cycles */
    am_call(c, d, b, 25, 0, 0, 4);
    /* Exit(0x21) */
    sys(c, 4, 0x21, 0, 0, 0);
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}, {0x00100800u, f_00100800}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 2;
