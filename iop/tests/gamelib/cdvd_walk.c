/* Walks a script of CD/DVD file server requests by SIF RPC, the way a game's
 * CD library and file layer use the server: file searches, sector reads
 * (some sent together with a drive query and polled for), drive queries, and
 * a small file layer of open, seek and streaming reads through a bounce
 * buffer. The script lies at SCRIPT (laid by image.bin); each step leaves
 * its answers in its 64-byte row at ROWS, which the test reads back from the
 * RAM dump. "cdvd walk done" goes to the TTY before Exit(0). */
#include "runner/tests/gamelib/sif_guest.h"

#include <string.h>

void f_00100000(Ps2Ctx* c);
void f_00100800(Ps2Ctx* c);

#define SCRIPT 0x00900000u
#define ROWS 0x00A00000u
#define BOUNCE 0x00700000u
#define STEP_BYTES 320u
#define BOUNCE_SECTORS 16u

enum { SEARCH = 1, READ = 2, QUERY = 3, OPEN = 4, SEEK = 5, FREAD = 6 };

static const uint32_t servers[5] = {0x80000592u, 0x80000593u, 0x80000595u, 0x80000597u, 0x8000059Au};
static uint32_t desc[5], buf[5];

struct File {
    uint32_t open, lba, size, pos;
};
static struct File files[8];

static uint8_t* at(Ps2Ctx* c, uint32_t a) { return c->ram + (a & 0x01FFFFFFu); }

/* Waits for the next end packet and copies it to the row, then reception again. */
static void next_end(Ps2Ctx* c, uint32_t to) {
    PS2_IDLE_ENTER(c);
    while (ld32(c, RECV) == 0) {
        PS2_BLOCK(c, 0x00100420u, 3u);
        PS2_IDLE(c, 0x00100420u);
    }
    if (to)
        memcpy(at(c, to), at(c, RECV), 48);
    take_reply(c);
}

/* A call packet at `where` in PACKETS; request bytes already at REQUEST. */
static uint32_t call_packet(Ps2Ctx* c, uint32_t where, uint32_t id, int server, uint32_t function, uint32_t size,
                            uint32_t reply) {
    const uint32_t payload[10] = {id, 6, 7, 8, function, size, REPLIES, reply, 1, desc[server]};
    return packet(c, PACKETS + where, 0x8000000Au, payload, 10);
}

/* One call and its end packet (kept in the row at end when nonzero). */
static void rpc(Ps2Ctx* c, int server, uint32_t function, uint32_t size, uint32_t reply, uint32_t end) {
    uint32_t n = call_packet(c, 0, 5, server, function, size, reply);
    uint32_t r = 0;
    if (size)
        record(c, RECORDS + 16 * r++, REQUEST, buf[server], size, 0);
    record(c, RECORDS + 16 * r++, PACKETS, CMD_BUFFER, n, 4);
    sys(c, 119, RECORDS, r, 0, 0);
    next_end(c, end);
}

static void search(Ps2Ctx* c, const uint8_t* path, uint32_t longform, uint32_t row) {
    uint32_t area = longform ? 36 : 32;
    memset(at(c, REQUEST), 0, 300);
    memcpy(at(c, REQUEST + area), path, 256);
    st32(c, REQUEST + area + 256, row + 16);
    st32(c, REPLIES, 0xEEEEEEEEu);
    rpc(c, 3, 0, area + 260, 4, 0);
    st32(c, row, ld32(c, REPLIES));
}

static void read_request(Ps2Ctx* c, uint32_t lba, uint32_t count, uint32_t dest, uint32_t area) {
    memset(at(c, REQUEST), 0, 24);
    st32(c, REQUEST, lba);
    st32(c, REQUEST + 4, count);
    st32(c, REQUEST + 8, dest);
    st32(c, REQUEST + 16, area);
}

/* A sector read; async: sent together with a drive-status query, and both
 * end packets polled for in the order they come. */
static void read_sectors(Ps2Ctx* c, uint32_t lba, uint32_t count, uint32_t dest, uint32_t async, uint32_t row) {
    memset(at(c, row + 48), 0xFF, 16); /* the area the server zeroes */
    read_request(c, lba, count, dest, row + 48);
    if (!async) {
        rpc(c, 2, 1, 24, 0, 0);
        st32(c, row, 1);
        return;
    }
    uint32_t n1 = call_packet(c, 0, 0x51, 2, 1, 24, 0);
    st32(c, REPLIES, 0xEEEEEEEEu);
    uint32_t n2 = call_packet(c, 0x100, 0x52, 1, 12, 0, 4);
    record(c, RECORDS, REQUEST, buf[2], 24, 0);
    record(c, RECORDS + 16, PACKETS, CMD_BUFFER, n1, 4);
    record(c, RECORDS + 32, PACKETS + 0x100, CMD_BUFFER, n2, 4);
    sys(c, 119, RECORDS, 3, 0, 0);
    uint32_t polls = 0;
    /* The game goes on with other work and looks at the receive buffer now and then. */
    while (ld32(c, RECV) == 0) {
        PS2_BLOCK(c, 0x00100440u, 200u);
        ++polls;
    }
    st32(c, row + 4, ld32(c, RECV + 16));
    take_reply(c);
    next_end(c, BOUNCE + BOUNCE_SECTORS * 2048 + 64);
    st32(c, row + 8, ld32(c, BOUNCE + BOUNCE_SECTORS * 2048 + 64 + 16));
    st32(c, row + 12, ld32(c, REPLIES));
    st32(c, row + 16, polls != 0);
    st32(c, row, 2);
}

/* The file layer's read: bytes from the file's position, at most to its end,
 * through the bounce buffer a few sectors at a time. */
static uint32_t file_read(Ps2Ctx* c, struct File* f, uint32_t n, uint32_t dest) {
    uint32_t left = f->size > f->pos ? f->size - f->pos : 0;
    if (n < left)
        left = n;
    uint32_t done = 0;
    while (done < left) {
        uint32_t pos = f->pos + done;
        uint32_t skip = pos % 2048;
        uint32_t want = left - done;
        uint32_t sectors = (skip + want + 2047) / 2048;
        if (sectors > BOUNCE_SECTORS)
            sectors = BOUNCE_SECTORS;
        read_request(c, f->lba + pos / 2048, sectors, BOUNCE, BOUNCE + BOUNCE_SECTORS * 2048);
        rpc(c, 2, 1, 24, 0, 0);
        uint32_t got = sectors * 2048 - skip;
        if (got > want)
            got = want;
        memcpy(at(c, dest + done), at(c, BOUNCE + skip), got);
        done += got;
    }
    f->pos += done;
    return done;
}

void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 4u);
    sif_start(c, 0x00100800u);
    for (int i = 0; i < 5; ++i)
        bind(c, servers[i], &desc[i], &buf[i]);
    uint32_t steps = ld32(c, SCRIPT);
    for (uint32_t i = 0; i < steps; ++i) {
        uint32_t s = SCRIPT + 16 + i * STEP_BYTES, row = ROWS + i * 64;
        uint32_t w[8];
        for (int k = 0; k < 8; ++k)
            w[k] = ld32(c, s + 4 * k);
        const uint8_t* path = at(c, s + 32);
        switch (w[0]) {
        case SEARCH: search(c, path, w[1], row); break;
        case READ: read_sectors(c, w[1], w[2], w[3], w[4], row); break;
        case QUERY:
            memset(at(c, REPLIES), 0xEE, 16);
            rpc(c, (int)w[1], w[2], 0, w[3], 0);
            memcpy(at(c, row), at(c, REPLIES), 16);
            break;
        case OPEN: {
            struct File* f = &files[w[1] & 7];
            search(c, path, 0, row);
            f->open = ld32(c, row);
            f->lba = ld32(c, row + 16);
            f->size = ld32(c, row + 20);
            f->pos = 0;
            break;
        }
        case SEEK: {
            struct File* f = &files[w[1] & 7];
            f->pos = w[2];
            st32(c, row, f->pos);
            break;
        }
        case FREAD: {
            struct File* f = &files[w[1] & 7];
            st32(c, row, f->open ? file_read(c, f, w[2], w[3]) : 0xFFFFFFFFu);
            st32(c, row + 4, f->pos);
            break;
        }
        }
    }
    tty_text(c, "cdvd walk done\n", 0x00100460u);
    sys(c, 4, 0, 0, 0, 0);
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {{0x00100000u, f_00100000}, {0x00100800u, f_00100800}, {0u, 0}};
PS2_EXPORT const uint64_t ps2_module_function_count = 2;
