/* Opens the pad the way a game does it, by SIF RPC: the pad server is loaded
 * through LOADFILE, its library initialised (command 16) and port 0 slot 0
 * opened (command 1) with the pad buffer at PAD_BUFFER; "opened" goes to the
 * TTY, then the game spins for good while the pad server publishes a frame
 * into the buffer at every vblank. */
#include "sif_guest.h"

void f_00100000(Ps2Ctx* c);
void f_00100800(Ps2Ctx* c);

#define PAD_BUFFER 0x00570000u

void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 4u);
    sif_start(c, 0x00100800u);
    uint32_t d, b;
    open_pad(c, PAD_BUFFER, &d, &b);
    static const char done[] = "opened\n";
    for (const char* s = done; *s; ++s)
        ps2_st(c, 0x1000f180u, 1, (uint64_t)(uint8_t)*s, 0x00100040u);
    for (;;)
        PS2_BLOCK(c, 0x00100080u, 64u);
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}, {0x00100800u, f_00100800}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 2;
