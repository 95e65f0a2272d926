/* Plays one note through the game's sound driver module with the reverb on,
 * the way the game's sound library does it by SIF RPC: CRI_ADXI (the sound
 * output) and AMSOUND are loaded through LOADFILE, server 17 is initialised
 * (function 1), bank 9 is sent by the BD protocol (23, 24: the header from
 * 0x00180000, the sample data from 0x001a0000), core 0's reverb is set
 * (34), and the note goes to SE input 0 (15), which is synthesizer port 9.
 * After the vblanks of the word at 0x00100f10 the reverb is switched off
 * (34 with preset 0), after those at 0x00100f14 the game exits with 0x21.
 * Words at 0x00100f00: header bytes, sample bytes, preset, the two depths
 * (low and high half), then the two vblank counts, the note's key, the
 * master volume (bit 16 set: function 29 with the low half first) and the
 * SPU core whose reverb is set (the bank puts the note in that core's
 * voice group). */
#include "runner/tests/gamelib/sif_guest.h"

void f_00100000(Ps2Ctx* c);
void f_00100800(Ps2Ctx* c);

#define HEADER_EE 0x00180000u
#define SAMPLE_EE 0x001a0000u

static void to_iop(Ps2Ctx* c, uint32_t src, uint32_t dst, uint32_t size) {
    record(c, RECORDS, src, dst, (size + 15u) & ~15u, 0);
    sys(c, 119, RECORDS, 1, 0, 0);
}

static void spend(Ps2Ctx* c, uint32_t vblanks) {
    for (uint32_t k = 0; k < vblanks; ++k)
        PS2_BLOCK(c, 0x00100310u, 4920115u); /* one NTSC vblank's worth of cycles */
}

void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 4u);
    const uint32_t header = ld32(c, 0x00100f00u), sample = ld32(c, 0x00100f04u);
    const uint32_t preset = ld32(c, 0x00100f08u), depths = ld32(c, 0x00100f0cu);
    const uint32_t on = ld32(c, 0x00100f10u), off = ld32(c, 0x00100f14u), key = ld32(c, 0x00100f18u);
    const uint32_t master = ld32(c, 0x00100f1cu), core = ld32(c, 0x00100f20u) & 1u;
    sif_start(c, 0x00100800u);
    load_module(c, "cdrom0:\\MODULES\\CRI_ADXI.IRX;1");
    load_module(c, "cdrom0:\\MODULES\\AMSOUND.IRX;1");
    uint32_t d, b;
    bind(c, 17u, &d, &b);
    am_call(c, d, b, 1, 0, 0, 0);
    if (master & 0x10000u) {
        const uint32_t volume[1] = {master & 0xFFFFu};
        am_call(c, d, b, 29, volume, 1, 0);
    }
    const uint32_t bank[2] = {9, header};
    am_call(c, d, b, 23, bank, 2, 12);
    const uint32_t header_iop = ld32(c, REPLIES), bd0 = ld32(c, REPLIES + 4);
    to_iop(c, HEADER_EE, header_iop, header);
    to_iop(c, SAMPLE_EE, bd0, sample);
    const uint32_t start[6] = {9, 0, sample, 0, 0, header_iop};
    am_call(c, d, b, 24, start, 6, 4);
    spend(c, 2);
    const uint32_t effect[5] = {1u << core, preset, depths, 0, 0};
    am_call(c, d, b, 34, effect, 5, 0);
    const uint32_t note[7] = {0, 1, 0, key, 127, 0x80, 0xFFFFFFFFu};
    am_call(c, d, b, 15, note, 7, 0);
    spend(c, on);
    const uint32_t quiet[5] = {1u << core, 0, 0, 0, 0};
    am_call(c, d, b, 34, quiet, 5, 0);
    spend(c, off);
    am_call(c, d, b, 25, 0, 0, 4);
    /* Exit(0x21) */
    sys(c, 4, 0x21, 0, 0, 0);
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}, {0x00100800u, f_00100800}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 2;
