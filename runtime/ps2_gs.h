/* The GS emulation's state and the renderer hook table.
 *
 * One Ps2Gs per run (a static object of the runner's main), set up by
 * ps2_gs_init over the zeroed 4 MiB of local memory that main owns. Register
 * writes arrive through ps2_gs_write; the GS itself draws nothing, the attached
 * renderer does, through the hooks. Renderers read mem, clut and clut_loads
 * directly. Plain C, also includable from C++. */
#ifndef PS2_GS_H
#define PS2_GS_H

#include "runtime/gs_memory.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* General register addresses. */
enum {
    PS2_GS_PRIM = 0x00,
    PS2_GS_RGBAQ = 0x01,
    PS2_GS_ST = 0x02,
    PS2_GS_UV = 0x03,
    PS2_GS_XYZF2 = 0x04,
    PS2_GS_XYZ2 = 0x05,
    PS2_GS_TEX0_1 = 0x06,
    PS2_GS_TEX0_2 = 0x07,
    PS2_GS_CLAMP_1 = 0x08,
    PS2_GS_CLAMP_2 = 0x09,
    PS2_GS_FOG = 0x0A,
    PS2_GS_XYZF3 = 0x0C,
    PS2_GS_XYZ3 = 0x0D,
    PS2_GS_TEX1_1 = 0x14,
    PS2_GS_TEX1_2 = 0x15,
    PS2_GS_TEX2_1 = 0x16,
    PS2_GS_TEX2_2 = 0x17,
    PS2_GS_XYOFFSET_1 = 0x18,
    PS2_GS_XYOFFSET_2 = 0x19,
    PS2_GS_PRMODECONT = 0x1A,
    PS2_GS_PRMODE = 0x1B,
    PS2_GS_TEXCLUT = 0x1C,
    PS2_GS_SCANMSK = 0x22,
    PS2_GS_MIPTBP1_1 = 0x34,
    PS2_GS_MIPTBP1_2 = 0x35,
    PS2_GS_MIPTBP2_1 = 0x36,
    PS2_GS_MIPTBP2_2 = 0x37,
    PS2_GS_TEXA = 0x3B,
    PS2_GS_FOGCOL = 0x3D,
    PS2_GS_TEXFLUSH = 0x3F,
    PS2_GS_SCISSOR_1 = 0x40,
    PS2_GS_SCISSOR_2 = 0x41,
    PS2_GS_ALPHA_1 = 0x42,
    PS2_GS_ALPHA_2 = 0x43,
    PS2_GS_DIMX = 0x44,
    PS2_GS_DTHE = 0x45,
    PS2_GS_COLCLAMP = 0x46,
    PS2_GS_TEST_1 = 0x47,
    PS2_GS_TEST_2 = 0x48,
    PS2_GS_PABE = 0x49,
    PS2_GS_FBA_1 = 0x4A,
    PS2_GS_FBA_2 = 0x4B,
    PS2_GS_FRAME_1 = 0x4C,
    PS2_GS_FRAME_2 = 0x4D,
    PS2_GS_ZBUF_1 = 0x4E,
    PS2_GS_ZBUF_2 = 0x4F,
    PS2_GS_BITBLTBUF = 0x50,
    PS2_GS_TRXPOS = 0x51,
    PS2_GS_TRXREG = 0x52,
    PS2_GS_TRXDIR = 0x53,
    PS2_GS_HWREG = 0x54,
    PS2_GS_SIGNAL = 0x60,
    PS2_GS_FINISH = 0x61,
    PS2_GS_LABEL = 0x62
};
#define PS2_GS_REG_COUNT 99
#define PS2_GS_PRIV_COUNT 265

/* Privileged registers: indexes of Ps2Gs.priv, (offset from 0x12000000) >> 4.
 * The CSR slot is never stored; reads compose it from the event fields. */
enum {
    PS2_GS_PRIV_PMODE = 0,
    PS2_GS_PRIV_SMODE1 = 1,
    PS2_GS_PRIV_SMODE2 = 2,
    PS2_GS_PRIV_SRFSH = 3,
    PS2_GS_PRIV_SYNCH1 = 4,
    PS2_GS_PRIV_SYNCH2 = 5,
    PS2_GS_PRIV_SYNCV = 6,
    PS2_GS_PRIV_DISPFB1 = 7,
    PS2_GS_PRIV_DISPLAY1 = 8,
    PS2_GS_PRIV_DISPFB2 = 9,
    PS2_GS_PRIV_DISPLAY2 = 10,
    PS2_GS_PRIV_EXTBUF = 11,
    PS2_GS_PRIV_EXTDATA = 12,
    PS2_GS_PRIV_EXTWRITE = 13,
    PS2_GS_PRIV_BGCOLOR = 14,
    PS2_GS_PRIV_CSR = 256,
    PS2_GS_PRIV_IMR = 257,
    PS2_GS_PRIV_BUSDIR = 260,
    PS2_GS_PRIV_SIGLBLID = 264
};

/* Reasons for refused or partly handled input, indexes of Ps2Gs.unsupported. */
enum {
    PS2_GS_UNS_PSM = 0,        /* unhandled PSM or CPSM, or a copy between PSMs */
    PS2_GS_UNS_COPY_DIR = 1,   /* local copy with TRXPOS.DIR != 0 */
    PS2_GS_UNS_RECT = 2,       /* transfer rectangle beyond 2048 (runs, wraps) */
    PS2_GS_UNS_PRIM_KIND = 3,  /* vertex while PRIM's kind is 7 */
    PS2_GS_UNS_REGISTER = 4,   /* register outside the accepted set */
    PS2_GS_UNS_CIRCUITS = 5,   /* both display circuits enabled */
    PS2_GS_UNS_NO_TRANSFER = 6,/* HWREG or IMAGE data with no transfer taking it */
    PS2_GS_UNS_CSM2 = 7,       /* CLUT load with CSM2 */
    PS2_GS_UNS_CLD = 8,        /* TEX0 with CLD 6 or 7 */
    PS2_GS_UNS_COUNT = 9
};

typedef struct Ps2GsVertex {
    uint32_t x, y; /* 12.4 fixed point */
    uint32_t z;
    uint32_t f;
    uint32_t rgba;
    float q, s, t;
    uint32_t uv; /* U bits 0-13, V bits 16-29, 10.4 fixed point */
} Ps2GsVertex;

typedef struct Ps2GsPrim {
    uint32_t kind; /* 0 point, 1 line, 3 triangle, 6 sprite */
    uint32_t attr; /* PRIM attribute bits 3-10, in place */
    uint32_t count;
    Ps2GsVertex v[3];
    uint64_t frame, zbuf, test, alpha, tex0, tex1, clamp, scissor, xyoffset;
    uint64_t texa, fogcol, dthe, colclamp, pabe, fba, texclut, dimx;
} Ps2GsPrim;

typedef struct Ps2GsPicture {
    uint32_t psm, fbp, fbw, dbx, dby, width, height;
    uint32_t frame_interlace;
    uint32_t phase;
} Ps2GsPicture;

/* Renderer hooks; each receives user first, any may be null. Ranges are
 * [first, end) block numbers, end possibly past 0x4000. */
typedef struct Ps2GsHooks {
    void (*on_prim)(void* user, const Ps2GsPrim* prim);
    void (*on_flush)(void* user);
    void (*on_flush_blocks)(void* user, uint32_t first, uint32_t end);
    int (*on_writes)(void* user, uint32_t first, uint32_t end);
    int (*on_touches)(void* user, uint32_t first, uint32_t end);
    void (*on_changed)(void* user, uint32_t first, uint32_t end);
    void (*on_copy_dest)(void* user, uint32_t first, uint32_t end);
    int (*on_picture)(void* user, const Ps2GsPicture* picture, uint8_t* rgba, uint64_t capacity,
                      uint32_t* width, uint32_t* height);
    void* user;
} Ps2GsHooks;

typedef struct Ps2Gs {
    uint32_t* mem;
    uint64_t regs[PS2_GS_REG_COUNT];
    uint64_t priv[PS2_GS_PRIV_COUNT];
    uint32_t csr_gif;
    uint32_t csr_sys;
    uint32_t field;
    Ps2GsVertex queue[3];
    uint32_t queued;
    uint32_t cur_f;
    uint64_t cur_rgbaq;
    uint64_t cur_st;
    uint32_t cur_uv;
    /* transfers */
    uint32_t trx_active;
    uint32_t trx_x, trx_y;
    uint64_t trx_bits;
    uint32_t trx_nbits;
    uint32_t trx_read_active;
    uint64_t pixels_read;
    uint32_t packed_q;
    /* CLUT: a 32-bit entry n keeps its low half in clut[n], its high half in
     * clut[256 + n]; a 16-bit entry n is clut[n]. */
    uint16_t clut[512];
    uint32_t cbp0, cbp1;
    uint64_t clut_loads;
    /* GIF path */
    uint32_t gif_in_tag, gif_flg, gif_nreg;
    uint64_t gif_regs;
    uint32_t gif_nloop, gif_index, gif_reglist_left, gif_eop;
    Ps2GsHooks hooks;
    /* counters */
    uint64_t prims, reg_writes, image_qwords, packets;
    uint64_t unsupported[PS2_GS_UNS_COUNT];
} Ps2Gs;

/* The GIF packet scanner's own state (kept by the graphics pipe); all zero is
 * idle. seen bit 0: an A+D write to SIGNAL went by, bit 1: to FINISH; the
 * scanner only sets them. */
typedef struct Ps2GifScan {
    uint32_t in_tag, eop, flg, nreg, nloop, index, reglist_left;
    uint64_t regs;
    uint32_t seen;
} Ps2GifScan;

typedef struct Ps2GsStats {
    uint64_t packets, prims, image_qwords, reg_writes, clut_loads, pixels_read;
    uint64_t unsupported[PS2_GS_UNS_COUNT];
} Ps2GsStats;

/* Zeroes the record, sets mem, and lets PRIM carry the attributes. */
void ps2_gs_init(Ps2Gs* gs, uint32_t* mem);
/* One general register write and the action it starts. */
void ps2_gs_write(Ps2Gs* gs, uint32_t reg, uint64_t value);
void ps2_gs_stats(const Ps2Gs* gs, Ps2GsStats* stats);

/* The line as two triangles making a quad one pixel wide; 0 (out untouched)
 * for a line of zero length. */
int ps2_gs_line_triangles(const Ps2GsPrim* line, Ps2GsPrim* out);

/* GIF packets, 16 bytes a qword: walks tags and their data until count or the
 * end of a packet (the EOP tag's last data), and returns the qwords consumed;
 * call again with the rest. 0 only for count 0. A packet may be cut anywhere. */
uint64_t ps2_gs_gif(Ps2Gs* gs, const void* qwords, uint64_t count);
/* 1 between tags. */
int ps2_gs_gif_idle(const Ps2Gs* gs);
/* The same walk with no effect on any GS; notes A+D writes to SIGNAL and
 * FINISH in scan->seen. */
uint64_t ps2_gif_scan(Ps2GifScan* scan, const void* qwords, uint64_t count);

/* Privileged registers by offset from 0x12000000. Invalid offsets read 0 and
 * ignore writes. */
int ps2_gs_priv_valid(uint32_t offset);
uint64_t ps2_gs_priv_read(const Ps2Gs* gs, uint32_t offset);
void ps2_gs_priv_write(Ps2Gs* gs, uint32_t offset, uint64_t value);
/* The part of a CSR write that belongs to whoever runs the GIF path: clears
 * the SIGNAL and FINISH bits written as 1 and, with bit 9, resets the path. */
void ps2_gs_csr_stream(Ps2Gs* gs, uint64_t value);
/* The CSR as the guest reads it. */
uint32_t ps2_gs_csr_value(uint32_t gif_bits, uint32_t sys_bits, uint32_t field);

/* The displayed frame buffer as RGBA8 rows. rgba null asks for the size
 * (capacity 0); capacity counts pixels. Sets the size (0 when there is no
 * picture) and returns 1 when the picture, or its size, is there; 0 with the
 * size set when the buffer is too small. */
int ps2_gs_display_field(Ps2Gs* gs, uint8_t* rgba, uint64_t capacity, uint32_t* width, uint32_t* height,
                         uint32_t field);
int ps2_gs_display(Ps2Gs* gs, uint8_t* rgba, uint64_t capacity, uint32_t* width, uint32_t* height);

/* Local-to-host data, 16 bytes a qword; returns the qwords written, 0 at once
 * when no local-to-host transfer is delivering. */
uint64_t ps2_gs_trx_read(Ps2Gs* gs, uint8_t* out, uint64_t qwords);

/* The colour of texel value index under the CLUT fields of tex0. */
uint32_t ps2_gs_clut_entry(const Ps2Gs* gs, uint64_t tex0, uint32_t index);

#ifdef __cplusplus
}
#endif

#endif
