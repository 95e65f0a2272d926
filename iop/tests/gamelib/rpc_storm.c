/* Replays a script of SIF traffic the way a careless game might send it:
 * transfers of any records (system call 119), reception armed and taken,
 * SIF registers set and read, binds whose end packets fill a table of
 * servers, and calls of those servers with any function, request and reply
 * sizes, reply addresses and modes; time passes between steps so that
 * vblanks reach the pad server and the sound modules. The script lies at
 * SCRIPT (laid by image.bin, with the records and data it names); "storm
 * done" goes to the TTY before Exit(0) when no fault ended the run first. */
#include "runner/tests/gamelib/sif_guest.h"

void f_00100000(Ps2Ctx* c);
void f_00100800(Ps2Ctx* c);

#define SCRIPT 0x00900000u
#define STEP_BYTES 32u

enum { DMA = 1, ARM = 2, SPIN = 3, TAKE = 4, SETREG = 5, GETREG = 6, WAIT = 7, CALL = 8 };

static uint32_t desc[16], bufs[16];

/* Up to `blocks` blocks for an answer; a bind's answer fills the table slot. */
static void wait_answer(Ps2Ctx* c, uint32_t blocks, uint32_t slot) {
    for (uint32_t i = 0; i < blocks && ld32(c, RECV) == 0; ++i)
        PS2_BLOCK(c, 0x00100420u, 50u);
    if (ld32(c, RECV + 8) == 0x80000008u && ld32(c, RECV + 32) == 0x80000009u) {
        desc[slot & 15] = ld32(c, RECV + 36);
        bufs[slot & 15] = ld32(c, RECV + 40);
    }
}

void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 4u);
    sif_start(c, 0x00100800u);
    uint32_t steps = ld32(c, SCRIPT);
    for (uint32_t i = 0; i < steps; ++i) {
        uint32_t s = SCRIPT + 16 + i * STEP_BYTES;
        uint32_t w[8];
        for (int k = 0; k < 8; ++k)
            w[k] = ld32(c, s + 4 * k);
        switch (w[0]) {
        case DMA: sys(c, 119, w[1], w[2], 0, 0); break;
        case ARM: sys(c, 120, 0, 0, 0, 0); break;
        case SPIN:
            for (uint32_t k = 0; k < w[2]; ++k)
                PS2_BLOCK(c, 0x00100440u, w[1]);
            break;
        case TAKE: take_reply(c); break;
        case SETREG: sys(c, 121, w[1], w[2], 0, 0); break;
        case GETREG: sys(c, 122, w[1], 0, 0, 0); break;
        case WAIT: wait_answer(c, w[1], w[2]); break;
        case CALL: {
            /* w: slot, function, request size, reply address, reply size, mode, request data address */
            uint32_t slot = w[1] & 15;
            const uint32_t payload[10] = {5, 6, 7, 8, w[2], w[3], w[4], w[5], w[6], desc[slot]};
            uint32_t n = packet(c, PACKETS, 0x8000000Au, payload, 10);
            uint32_t r = 0;
            if (w[3] && bufs[slot])
                record(c, RECORDS + 16 * r++, w[7], bufs[slot], w[3], 0);
            record(c, RECORDS + 16 * r++, PACKETS, CMD_BUFFER, n, 4);
            sys(c, 119, RECORDS, r, 0, 0);
            break;
        }
        }
    }
    tty_text(c, "storm done\n", 0x00100460u);
    sys(c, 4, 0, 0, 0, 0);
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}, {0x00100800u, f_00100800}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 2;
