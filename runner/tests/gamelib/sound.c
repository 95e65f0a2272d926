/* Plays a known PCM stream through the ADX stream module, the way a game
 * does it by SIF RPC: CRI_ADXI is loaded through LOADFILE, 32,768 mono
 * samples at 48,000 Hz go into IOP memory behind a memory joint, a player is
 * made on it and started through DTX channel 1, after its sampling rate
 * (the word at 0x00100f08) and its volume (the word at 0x00100f0c) were set.
 * "playing" goes to the TTY once the commands are on their way. Sample i is
 * (int16_t)(i * 2531 + 1).
 * Then the game spends one vblank's worth of cycles at a time, each with the
 * milliseconds of host time in the word at 0x00100f04; after as many as the
 * word at 0x00100f00 says, entry 0x00100000 exits with 0x21 and 0x00100100
 * loads from past the end of RAM. Entry 0x00100200 goes on for good. */
#include "sif_guest.h"

#include <time.h>

void f_00100000(Ps2Ctx* c);
void f_00100100(Ps2Ctx* c);
void f_00100200(Ps2Ctx* c);
void f_00100800(Ps2Ctx* c);

#define SAMPLES 32768u
#define DTX_EE 0x00570000u
#define DTX_BYTES 256u

/* One call whose reply's first word is the result. */
static uint32_t call1(Ps2Ctx* c, uint32_t d, uint32_t b, uint32_t function, const uint32_t* words, uint32_t n) {
    request(c, words, n, 16);
    call(c, d, b, function, 16, 16);
    return ld32(c, REPLIES);
}

static void to_iop(Ps2Ctx* c, uint32_t src, uint32_t dst, uint32_t size) {
    record(c, RECORDS, src, dst, size, 0);
    sys(c, 119, RECORDS, 1, 0, 0);
}

static void start_stream(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 4u);
    sif_start(c, 0x00100800u);
    load_module(c, "cdrom0:\\MODULES\\CRI_ADXI.IRX;1");
    uint32_t hd, hb, d, b;
    bind(c, 0x80000003u, &hd, &hb);
    const uint32_t pcm_size[1] = {2 * SAMPLES}, dtx_size[1] = {DTX_BYTES};
    const uint32_t pcm = call1(c, hd, hb, 1, pcm_size, 1);
    const uint32_t work = call1(c, hd, hb, 1, dtx_size, 1);
    for (uint32_t i = 0; i < SAMPLES; i += 2) {
        const uint32_t lo = (uint16_t)(i * 2531u + 1u), hi = (uint16_t)((i + 1) * 2531u + 1u);
        st32(c, DATA + 2 * i, lo | hi << 16);
    }
    to_iop(c, DATA, pcm, 2 * SAMPLES);

    bind(c, 0x7D000000u, &d, &b);
    const uint32_t dtx[4] = {1, DTX_EE, work, DTX_BYTES};
    call1(c, d, b, 2, dtx, 4);
    const uint32_t mem[2] = {pcm, 2 * SAMPLES};
    const uint32_t joint = call1(c, d, b, 1057, mem, 2);
    const uint32_t create[3] = {1, 0, joint};
    const uint32_t player = call1(c, d, b, 1032, create, 3);
    /* Three records: rate (4), volume (5), start (0); sequence 1 in the trailer. */
    for (uint32_t i = 0; i < DTX_BYTES / 4; ++i)
        st32(c, DATA + 4 * i, 0);
    const uint32_t records[3][4] = {
        {4, player, ld32(c, 0x00100f08u), 0}, {5, player, 0, ld32(c, 0x00100f0cu)}, {0, player, 0, 0}};
    st32(c, DATA, 3);
    for (uint32_t r = 0; r < 3; ++r)
        for (uint32_t k = 0; k < 4; ++k)
            st32(c, DATA + 16 + 16 * r + 4 * k, records[r][k]);
    st32(c, DATA + DTX_BYTES - 4, 1);
    to_iop(c, DATA, work, DTX_BYTES);
    static const char line[] = "playing\n";
    for (const char* s = line; *s; ++s)
        ps2_st(c, 0x1000f180u, 1, (uint64_t)(uint8_t)*s, 0x00100440u);
}

static int64_t host_ms(void) {
    struct timespec t;
    timespec_get(&t, TIME_UTC);
    return (int64_t)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

static void spend(Ps2Ctx* c, uint32_t vblanks) {
    const int64_t busy = (int64_t)ld32(c, 0x00100f04u);
    for (uint32_t k = 0; k < vblanks; ++k) {
        for (const int64_t from = host_ms(); host_ms() - from < busy;)
            ;
        /* One NTSC vblank's worth of cycles (24,600,576 / 5). */
        PS2_BLOCK(c, 0x00100310u, 4920115u);
    }
}

void f_00100000(Ps2Ctx* c) {
    start_stream(c);
    spend(c, ld32(c, 0x00100f00u));
    /* Exit(0x21) */
    sys(c, 4, 0x21, 0, 0, 0);
}

void f_00100100(Ps2Ctx* c) {
    start_stream(c);
    spend(c, ld32(c, 0x00100f00u));
    ps2_ld(c, 0x02000000u, 4, 1, 0x00100104u);
}

void f_00100200(Ps2Ctx* c) {
    start_stream(c);
    for (;;)
        spend(c, 1);
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {
    {0x00100000u, f_00100000}, {0x00100100u, f_00100100}, {0x00100200u, f_00100200}, {0x00100800u, f_00100800}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 4;
