/* Writes a file on the memory card the way a game does it, by SIF RPC: the
 * card server is loaded through LOADFILE, then the card's information is
 * asked for, /GAME is created and the 16 bytes at DATA are written into it.
 * Entries 0x00100000 and 0x00100100 leave the file open, so the card server
 * has not asked the host to save the card yet; 0x00100200 closes it, which
 * does. "written" goes to the TTY. Entry 0x00100000 then exits with 0, the
 * others spin for good (until the window is closed). */
#include "prelude.h"

void f_00100000(Ps2Ctx* c);
void f_00100100(Ps2Ctx* c);
void f_00100200(Ps2Ctx* c);
void f_00100800(Ps2Ctx* c);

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
    st32(c, RECV, 0);
    sys(c, 120, 0, 0, 0, 0);
}

/* Binds a server; its descriptor and buffer come back in the end packet. */
static void bind(Ps2Ctx* c, uint32_t server, uint32_t* descriptor, uint32_t* buffer) {
    const uint32_t payload[5] = {1, 2, 3, 4, server};
    uint32_t n = packet(c, PACKETS, 0x80000009u, payload, 5);
    record(c, RECORDS, PACKETS, CMD_BUFFER, n, 4);
    sys(c, 119, RECORDS, 1, 0, 0);
    PS2_IDLE_ENTER(c);
    while (ld32(c, RECV) == 0) {
        PS2_BLOCK(c, 0x00100430u, 3u);
        PS2_IDLE(c, 0x00100430u);
    }
    *descriptor = ld32(c, RECV + 36);
    *buffer = ld32(c, RECV + 40);
    st32(c, RECV, 0);
    sys(c, 120, 0, 0, 0, 0);
}

/* One call: the request words at REQUEST go to the server's buffer. */
static void call(Ps2Ctx* c, uint32_t descriptor, uint32_t buffer, uint32_t function, uint32_t size) {
    const uint32_t payload[10] = {5, 6, 7, 8, function, size, REPLIES, 64, 1, descriptor};
    uint32_t n = packet(c, PACKETS, 0x8000000Au, payload, 10);
    record(c, RECORDS, REQUEST, buffer, size, 0);
    record(c, RECORDS + 16, PACKETS, CMD_BUFFER, n, 4);
    send_and_wait(c, 2);
}

static void request(Ps2Ctx* c, const uint32_t* words, uint32_t n, uint32_t size) {
    for (uint32_t i = 0; i < size / 4; ++i)
        st32(c, REQUEST + 4 * i, i < n ? words[i] : 0);
}

static void text(Ps2Ctx* c, uint32_t at, const char* s) {
    for (; *s; ++s, ++at)
        st8(c, at, (uint8_t)*s);
}

static void write_card(Ps2Ctx* c, int close) {
    PS2_BLOCK(c, 0x00100000u, 4u);
    /* AddDmacHandler(5, f_00100800), EnableDmac(5) */
    sys(c, 18, 5, 0x00100800u, 0, 0);
    sys(c, 22, 5, 0, 0, 0);
    /* Reception at RECV */
    const uint32_t recv[1] = {RECV};
    uint32_t n = packet(c, PACKETS, 0x80000000u, recv, 1);
    record(c, RECORDS, PACKETS, CMD_BUFFER, n, 4);
    sys(c, 119, RECORDS, 1, 0, 0);
    sys(c, 120, 0, 0, 0, 0);

    uint32_t d, b;
    bind(c, 0x80000006u, &d, &b);
    request(c, 0, 0, 512);
    text(c, REQUEST + 8, "cdrom0:\\MODULES\\MCSERV.IRX;1");
    call(c, d, b, 0, 512);

    bind(c, 0x80000400u, &d, &b);
    const uint32_t info[8] = {0, 0, 0, 1, 1, 1, 0, END};
    request(c, info, 8, 32);
    call(c, d, b, 1, 32);
    request(c, 0, 0, 1064);
    st32(c, REQUEST + 8, 0x200);
    text(c, REQUEST + 20, "/GAME");
    call(c, d, b, 2, 1064);
    const uint32_t data[4] = {0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u};
    for (uint32_t i = 0; i < 4; ++i)
        st32(c, DATA + 4 * i, data[i]);
    const uint32_t write[8] = {0, 0, 0, 16, 0, 0, DATA, END};
    request(c, write, 8, 96);
    call(c, d, b, 6, 96);
    if (close) {
        request(c, 0, 0, 32);
        call(c, d, b, 3, 32);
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

/* The DMAC handler: nothing to do, the kernel has taken the channel's bit. */
void f_00100800(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100800u, 2u);
    c->gpr[2][0] = 0;
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {
    {0x00100000u, f_00100000}, {0x00100100u, f_00100100}, {0x00100200u, f_00100200},
    {0x00100800u, f_00100800}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 4;
