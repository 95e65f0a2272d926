/* A game's side of SIF RPC for the hand-written module parts: command
 * packets, transfer records, binds and calls, each answer awaited in an idle
 * loop while the kernel's event advance lets the IOP answer. The DMAC handler
 * below is the part's function at 0x00100800. */
#ifndef RN_SIF_GUEST_H
#define RN_SIF_GUEST_H

#include "prelude.h"

/* The DMAC handler: nothing to do, the kernel has taken the channel's bit. */
void f_00100800(Ps2Ctx* c);
void f_00100800(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100800u, 2u);
    c->gpr[2][0] = 0;
}

/* Text to the TTY, a byte a store, as the store at pc makes it. */
static inline void tty_text(Ps2Ctx* c, const char* t, uint32_t pc) {
    for (; *t; ++t)
        ps2_st(c, 0x1000f180u, 1, (uint64_t)(uint8_t)*t, pc);
}

#define RECORDS 0x00500000u
#define PACKETS 0x00510000u
#define RECV 0x00520000u
#define REPLIES 0x00530000u
#define END 0x00540000u
#define DATA 0x00550000u
#define REQUEST 0x00560000u
#define CMD_BUFFER 0x10000u

static uint32_t ld32(Ps2Ctx* c, uint32_t a) { return (uint32_t)ps2_ld(c, a, 4, 1, 0x00100400u); }
static void st32(Ps2Ctx* c, uint32_t a, uint32_t v) { ps2_st(c, a, 4, v, 0x00100404u); }
static void st8(Ps2Ctx* c, uint32_t a, uint32_t v) { ps2_st(c, a, 1, v, 0x00100408u); }

static void sys(Ps2Ctx* c, int32_t n, uint32_t a0, uint32_t a1, uint32_t a2, uint32_t a3) {
    PS2_BLOCK(c, 0x00100410u, 6u);
    c->gpr[4][0] = a0;
    c->gpr[5][0] = a1;
    c->gpr[6][0] = a2;
    c->gpr[7][0] = a3;
    c->gpr[3][0] = (uint64_t)(int64_t)n;
    ps2_syscall(c, 0x00100414u, 0u);
}

/* A command packet at `at`: size, command and payload words. */
static uint32_t packet(Ps2Ctx* c, uint32_t at, uint32_t cmd, const uint32_t* payload, uint32_t n) {
    for (uint32_t i = 0; i < 4 + n; ++i)
        st32(c, at + 4 * i, 0);
    st8(c, at, 16 + 4 * n);
    st32(c, at + 8, cmd);
    for (uint32_t i = 0; i < n; ++i)
        st32(c, at + 16 + 4 * i, payload[i]);
    return 16 + 4 * n;
}

static void record(Ps2Ctx* c, uint32_t at, uint32_t src, uint32_t dst, uint32_t size, uint32_t attr) {
    st32(c, at, src);
    st32(c, at + 4, dst);
    st32(c, at + 8, size);
    st32(c, at + 12, attr);
}

/* Sends the transfers laid at RECORDS and waits for the IOP's answer. */
static void send_and_wait(Ps2Ctx* c, uint32_t count) {
    sys(c, 119, RECORDS, count, 0, 0);
    PS2_IDLE_ENTER(c);
    while (ld32(c, RECV) == 0) {
        PS2_BLOCK(c, 0x00100420u, 3u);
        PS2_IDLE(c, 0x00100420u);
    }
}

/* The answer was read: reception again. */
static void take_reply(Ps2Ctx* c) {
    st32(c, RECV, 0);
    sys(c, 120, 0, 0, 0, 0);
}

/* Binds a server; its descriptor and buffer come back in the end packet. */
static void bind(Ps2Ctx* c, uint32_t server, uint32_t* descriptor, uint32_t* buffer) {
    const uint32_t payload[5] = {1, 2, 3, 4, server};
    uint32_t n = packet(c, PACKETS, 0x80000009u, payload, 5);
    record(c, RECORDS, PACKETS, CMD_BUFFER, n, 4);
    send_and_wait(c, 1);
    *descriptor = ld32(c, RECV + 36);
    *buffer = ld32(c, RECV + 40);
    take_reply(c);
}

/* One call: the request words at REQUEST go to the server's buffer. */
static void call(Ps2Ctx* c, uint32_t descriptor, uint32_t buffer, uint32_t function, uint32_t size, uint32_t reply) {
    const uint32_t payload[10] = {5, 6, 7, 8, function, size, REPLIES, reply, 1, descriptor};
    uint32_t n = packet(c, PACKETS, 0x8000000Au, payload, 10);
    record(c, RECORDS, REQUEST, buffer, size, 0);
    record(c, RECORDS + 16, PACKETS, CMD_BUFFER, n, 4);
    send_and_wait(c, 2);
    take_reply(c);
}

static void request(Ps2Ctx* c, const uint32_t* words, uint32_t n, uint32_t size) {
    for (uint32_t i = 0; i < size / 4; ++i)
        st32(c, REQUEST + 4 * i, i < n ? words[i] : 0);
}

/* A call to the sound driver's server: its request words, then the call. */
static inline void am_call(Ps2Ctx* c, uint32_t d, uint32_t b, uint32_t function, const uint32_t* words, uint32_t n,
                           uint32_t reply) {
    request(c, words, n, 64);
    call(c, d, b, function, 64, reply);
}

static void text(Ps2Ctx* c, uint32_t at, const char* s) {
    for (; *s; ++s, ++at)
        st8(c, at, (uint8_t)*s);
}

/* The DMAC handler for SIF0, then reception at RECV. */
static void sif_start(Ps2Ctx* c, uint32_t handler) {
    /* AddDmacHandler(5, handler), EnableDmac(5) */
    sys(c, 18, 5, handler, 0, 0);
    sys(c, 22, 5, 0, 0, 0);
    const uint32_t recv[1] = {RECV};
    uint32_t n = packet(c, PACKETS, 0x80000000u, recv, 1);
    record(c, RECORDS, PACKETS, CMD_BUFFER, n, 4);
    sys(c, 119, RECORDS, 1, 0, 0);
    sys(c, 120, 0, 0, 0, 0);
}

/* LOADFILE: a module from the disc by its path. */
static void load_module(Ps2Ctx* c, const char* path) {
    uint32_t d, b;
    bind(c, 0x80000006u, &d, &b);
    request(c, 0, 0, 512);
    text(c, REQUEST + 8, path);
    call(c, d, b, 0, 512, 8);
}

/* The pad server as a game opens it: loaded through LOADFILE, its library
 * initialised (command 16) and port 0 slot 0 opened (command 1) with the pad
 * buffer at buffer. The server's descriptor and buffer come back for later calls. */
static void open_pad(Ps2Ctx* c, uint32_t buffer, uint32_t* d, uint32_t* b) {
    load_module(c, "cdrom0:\\MODULES\\PADMAN.IRX;1");
    bind(c, 0x80000100u, d, b);
    const uint32_t init[5] = {16, 0, 0, 0, 0};
    request(c, init, 5, 128);
    call(c, *d, *b, 0, 128, 128);
    const uint32_t open[5] = {1, 0, 0, 0, buffer};
    request(c, open, 5, 128);
    call(c, *d, *b, 0, 128, 128);
}

#endif
