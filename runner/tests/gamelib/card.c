/* Writes a file on the memory card the way a game does it, by SIF RPC: the
 * card server is loaded through LOADFILE, then the card's information is
 * asked for, /GAME is created and the 16 bytes at DATA are written into it.
 * Entries 0x00100000 and 0x00100100 leave the file open, so the card server
 * has not asked the host to save the card yet; 0x00100200 closes it, which
 * does. "written" goes to the TTY. Entry 0x00100000 then exits with 0, the
 * others spin for good (until the window is closed); 0x00100300, with the
 * file left open, sends the GIF packet of the test's image (at 0x00101000,
 * its quadword count the word at 0x00100f00) once every vblank as it spins,
 * so the GS always has drawing to do, and spends the milliseconds of host
 * time in the word at 0x00100f04 on each vblank's frame, as a game thread
 * busy with a long one. */
#include "sif_guest.h"

#include <time.h>

void f_00100000(Ps2Ctx* c);
void f_00100100(Ps2Ctx* c);
void f_00100200(Ps2Ctx* c);
void f_00100300(Ps2Ctx* c);
void f_00100800(Ps2Ctx* c);

static void write_card(Ps2Ctx* c, int close) {
    PS2_BLOCK(c, 0x00100000u, 4u);
    sif_start(c, 0x00100800u);
    load_module(c, "cdrom0:\\MODULES\\MCSERV.IRX;1");
    uint32_t d, b;
    bind(c, 0x80000400u, &d, &b);
    const uint32_t info[8] = {0, 0, 0, 1, 1, 1, 0, END};
    request(c, info, 8, 32);
    call(c, d, b, 1, 32, 64);
    request(c, 0, 0, 1064);
    st32(c, REQUEST + 8, 0x200);
    text(c, REQUEST + 20, "/GAME");
    call(c, d, b, 2, 1064, 64);
    const uint32_t data[4] = {0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u};
    for (uint32_t i = 0; i < 4; ++i)
        st32(c, DATA + 4 * i, data[i]);
    const uint32_t write[8] = {0, 0, 0, 16, 0, 0, DATA, END};
    request(c, write, 8, 96);
    call(c, d, b, 6, 96, 64);
    if (close) {
        request(c, 0, 0, 32);
        call(c, d, b, 3, 32, 64);
    }
    static const char done[] = "written\n";
    for (const char* s = done; *s; ++s)
        ps2_st(c, 0x1000f180u, 1, (uint64_t)(uint8_t)*s, 0x00100440u);
}

void f_00100000(Ps2Ctx* c) {
    write_card(c, 0);
    /* Exit(0) */
    sys(c, 4, 0, 0, 0, 0);
}

void f_00100100(Ps2Ctx* c) {
    write_card(c, 0);
    for (;;)
        PS2_BLOCK(c, 0x00100140u, 64u);
}

void f_00100200(Ps2Ctx* c) {
    write_card(c, 1);
    for (;;)
        PS2_BLOCK(c, 0x00100240u, 64u);
}

static int64_t host_ms(void) {
    struct timespec t;
    timespec_get(&t, TIME_UTC);
    return (int64_t)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

void f_00100300(Ps2Ctx* c) {
    write_card(c, 0);
    for (;;) {
        PS2_BLOCK(c, 0x00100300u, 4u);
        /* D2_MADR, D2_QWC, then D2_CHCR: from memory, normal mode, start */
        uint64_t qwc = ps2_ld(c, 0x00100f00u, 4, 1, 0x00100300u);
        ps2_st(c, 0x1000a010u, 4, UINT64_C(0x00101000), 0x00100304u);
        ps2_st(c, 0x1000a020u, 4, qwc, 0x00100308u);
        ps2_st(c, 0x1000a000u, 4, UINT64_C(0x101), 0x0010030cu);
        const int64_t busy = (int64_t)ps2_ld(c, 0x00100f04u, 4, 1, 0x00100310u);
        for (const int64_t from = host_ms(); host_ms() - from < busy;)
            ;
        /* One NTSC vblank's worth of cycles (24,600,576 / 5). */
        PS2_BLOCK(c, 0x00100314u, 4920115u);
    }
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {
    {0x00100000u, f_00100000}, {0x00100100u, f_00100100}, {0x00100200u, f_00100200},
    {0x00100300u, f_00100300}, {0x00100800u, f_00100800}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 5;
