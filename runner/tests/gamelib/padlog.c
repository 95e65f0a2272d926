/* A game that watches its pad: the pad server is loaded and port 0 slot 0
 * opened as in pad.c; once the controller reads as digital the game asks for
 * analog mode (command 6, locked), and from then on it writes every frame the
 * server publishes to the TTY, one line each: the frame number in decimal and
 * the frame's first eight bytes in hex (0, id, the two active-low button
 * bytes, right X, right Y, left X, left Y). */
#include "sif_guest.h"

void f_00100000(Ps2Ctx* c);
void f_00100800(Ps2Ctx* c);

#define PAD_BUFFER 0x00570000u

static void tty(Ps2Ctx* c, char ch) { ps2_st(c, 0x1000f180u, 1, (uint64_t)(uint8_t)ch, 0x00100040u); }

static void tty_line(Ps2Ctx* c, uint32_t n, uint32_t half) {
    char digits[12];
    int k = 0;
    do {
        digits[k++] = (char)('0' + n % 10);
        n /= 10;
    } while (n);
    while (k)
        tty(c, digits[--k]);
    tty(c, ' ');
    static const char hex[] = "0123456789abcdef";
    for (uint32_t i = 0; i < 8; ++i) {
        uint32_t b = (uint32_t)ps2_ld(c, half + i, 1, 0, 0x00100044u) & 0xFF;
        tty(c, hex[b >> 4]);
        tty(c, hex[b & 15]);
    }
    tty(c, '\n');
}

void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 4u);
    sif_start(c, 0x00100800u);
    uint32_t d, b;
    open_pad(c, PAD_BUFFER, &d, &b);
    uint32_t next = 1; /* frame 0 cannot be told from the empty buffer */
    int asked = 0;
    for (;;) {
        PS2_BLOCK(c, 0x00100080u, 64u);
        uint32_t half = PAD_BUFFER + 128u * (next & 1u);
        if (ld32(c, half + 88) != next)
            continue;
        uint32_t id = (uint32_t)ps2_ld(c, half + 1, 1, 0, 0x00100048u) & 0xFF;
        if (!asked && id == 0x41) {
            const uint32_t analog[5] = {6, 0, 0, 1, 3};
            request(c, analog, 5, 128);
            call(c, d, b, 0, 128, 128);
            asked = 1;
        }
        if (asked)
            tty_line(c, next, half);
        ++next;
    }
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}, {0x00100800u, f_00100800}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 2;
