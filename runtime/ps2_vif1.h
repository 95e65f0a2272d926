/* VIF1: decodes the word stream in front of VU1 (UNPACK into data memory, MPG
 * into micro memory, program starts, DIRECT to the GIF) and keeps VIF1's
 * registers. Synchronous: a started program has ended before the next word is
 * decoded. Plain C, also includable from C++. */
#ifndef PS2_VIF1_H
#define PS2_VIF1_H

#include "runtime/vu1_runner.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Reasons for refused or partly handled input, indexes of Ps2Vif1.unsupported. */
enum {
    PS2_VIF_UNS_COMMAND = 0,   /* a command not known: the rest of its qword is dropped */
    PS2_VIF_UNS_IRQ = 1,       /* the interrupt bit: no interrupt, the command runs */
    PS2_VIF_UNS_V4_5 = 2,      /* UNPACK of 5-5-5-1 colours: data dropped */
    PS2_VIF_UNS_MASK = 3,      /* UNPACK with the mask flag: unpacked without masking */
    PS2_VIF_UNS_MODE = 4,      /* UNPACK while MODE is not 0: unpacked as mode 0 */
    PS2_VIF_UNS_CYCLE = 5,     /* UNPACK while CL and WL differ: unpacked as if equal */
    PS2_VIF_UNS_DIRECT_ALIGN = 6, /* DIRECT data not starting on a qword of the stream */
    PS2_VIF_UNS_FBRST = 7      /* an FBRST store with FBK or STP */
};

/* Register offsets from 0x10003C00. */
enum {
    PS2_VIF1_STAT = 0x00,
    PS2_VIF1_FBRST = 0x10,
    PS2_VIF1_ERR = 0x20,
    PS2_VIF1_MARK = 0x30,
    PS2_VIF1_CYCLE = 0x40,
    PS2_VIF1_MODE = 0x50,
    PS2_VIF1_NUM = 0x60,
    PS2_VIF1_MASK = 0x70,
    PS2_VIF1_CODE = 0x80,
    PS2_VIF1_ITOPS = 0x90,
    PS2_VIF1_BASE = 0xA0,
    PS2_VIF1_OFST = 0xB0,
    PS2_VIF1_TOPS = 0xC0,
    PS2_VIF1_ITOP = 0xD0,
    PS2_VIF1_TOP = 0xE0,
    PS2_VIF1_R0 = 0x100,
    PS2_VIF1_C0 = 0x140
};

typedef struct Ps2Vif1 {
    Ps2Vu* vu;
    struct Ps2Gs* gs;

    /* Registers. */
    uint32_t cycle; /* CL in bits 0-7, WL in bits 8-15 */
    uint32_t mode;
    uint32_t mask;
    uint32_t row[4];
    uint32_t col[4];
    uint32_t base, ofst, tops, itops, top, itop;
    uint32_t dbf;
    uint32_t mark;
    uint32_t mskpath3;
    uint32_t err;
    uint32_t code; /* the last command word */

    /* The command being fed. */
    uint32_t pending; /* data words still expected */
    uint32_t index;   /* data words received */
    uint64_t words;   /* words received since the last reset; modulo 4 the place in a qword */
    uint32_t buf[4];  /* MPG and DIRECT words being assembled */
    uint32_t addr;    /* MPG: instruction address; UNPACK: data qword address */

    /* UNPACK. */
    uint32_t unpack_left;
    uint32_t unpack_comps;
    uint32_t unpack_bits; /* 32, 16 or 8; 0 when the data is dropped */
    uint32_t unpack_signed;
    uint32_t unpack_index;
    uint32_t unpack_vals[4];
    uint64_t bitbuf;
    uint32_t nbits;

    /* Counters. */
    uint64_t vif_cmds, unpacked, mpg, direct, programs;
    uint64_t unsupported[8];

    /* DIRECT's destination while the graphics pipe runs; null: the GS itself. */
    Ps2GifOutFn gif_out_fn;
    void* gif_out_user;
} Ps2Vif1;

typedef struct Ps2Vif1Stats {
    uint64_t vif_cmds, unpacked, mpg, direct, programs;
    uint64_t unsupported[8];
} Ps2Vif1Stats;

void ps2_vif1_init(Ps2Vif1* f, Ps2Vu* vu, struct Ps2Gs* gs);
/* count words, one at a time; an unknown command drops the rest of them. */
void ps2_vif1_words(Ps2Vif1* f, const uint32_t* words, uint64_t count);
/* count qwords (16 bytes each), moving DIRECT, MPG and V4-32 data in bulk. */
void ps2_vif1_qwords(Ps2Vif1* f, const void* qwords, uint64_t count);
/* 1 and the register's value, or 0 for an offset that names none. */
int ps2_vif1_reg_read(Ps2Vif1* f, uint32_t offset, uint32_t* out);
/* 1 for ERR, MARK and FBRST; 0 leaves the store to the caller. */
int ps2_vif1_reg_write(Ps2Vif1* f, uint32_t offset, uint32_t value);
void ps2_vif1_stats(const Ps2Vif1* f, Ps2Vif1Stats* out);

#ifdef __cplusplus
}
#endif

#endif
