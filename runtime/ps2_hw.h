/* The EE hardware the game drives through its registers: the DMA controller
 * with the VIF1, GIF and scratchpad channels, the GIF and VIF1 FIFOs and
 * registers, and the GS privileged registers. Installed in front of the
 * context's I/O hooks; a DMA transfer runs whole inside the store that starts
 * it. Plain C, also includable from C++. */
#ifndef PS2_HW_H
#define PS2_HW_H

#include "runtime/ps2_runtime.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Ps2Gs;
struct Ps2Vif1;
struct Ps2Pipe;

/* Reasons for refused input, indexes of Ps2Hw.unsupported. */
enum {
    PS2_HW_UNS_PRIV_WIDTH = 0, /* GS privileged access of another width or byte */
    PS2_HW_UNS_DIRECTION = 1,  /* DIR 0, MOD 2 or 3, or a read-back with FDR clear */
    PS2_HW_UNS_GIF_TTE = 2,    /* GIF start with TTE (still runs) */
    PS2_HW_UNS_NO_VIF1 = 3,    /* VIF1 start before VIF1 is attached */
    PS2_HW_UNS_CALL_DEPTH = 4, /* call tag with two return addresses stacked */
    PS2_HW_UNS_BUDGET = 5,     /* the start's budget ran out */
    PS2_HW_UNS_SPR = 6,        /* scratchpad start with MOD != 0 or MADR in the scratchpad */
    PS2_HW_UNS_READ_BACK = 7,  /* read-back quadword the GS did not deliver */
    PS2_HW_UNS_COUNT = 8
};

/* D_STAT channel bits set here. */
enum {
    PS2_DSTAT_VIF1 = 1u << 1,
    PS2_DSTAT_GIF = 1u << 2,
    PS2_DSTAT_SIF0 = 1u << 5,
    PS2_DSTAT_FROM_SPR = 1u << 8,
    PS2_DSTAT_TO_SPR = 1u << 9
};

typedef struct Ps2DmaChan {
    uint32_t chcr, madr, qwc, tadr;
    uint32_t asr[2];
} Ps2DmaChan;

typedef struct Ps2SprChan {
    uint32_t chcr, madr, qwc, tadr, sadr;
} Ps2SprChan;

typedef struct Ps2Hw {
    struct Ps2Gs* gs;
    struct Ps2Vif1* vif1; /* null until ps2_hw_attach_vif1 */
    Ps2DmaChan gif_chan;  /* channel 2 */
    Ps2DmaChan vif1_chan; /* channel 1 */
    uint32_t d_ctrl, d_stat, d_pcr, d_sqwc, gif_mode;
    uint64_t gif_fifo_lo;
    uint32_t gif_fifo_pending;
    uint64_t vif1_fifo_lo;
    uint32_t vif1_fifo_pending;
    uint32_t priv_lo[265]; /* low words of GS privileged stores, by offset / 16 */
    uint64_t dma_budget;   /* quadwords and tags per start; 0 = 0x1000000 */
    uint64_t dma_starts, dma_qwords, dma_tags;
    uint64_t unsupported[PS2_HW_UNS_COUNT];
    uint64_t d1_sadr_writes, d2_sadr_writes;
    uint32_t d1_sadr, d2_sadr;
    uint8_t fdr; /* VIF1_STAT bit 23 as last written */
    uint64_t stat_writes, fdr_sets, gs_reads, gs_read_qwords;
    Ps2SprChan from_spr_chan; /* channel 8 */
    Ps2SprChan to_spr_chan;   /* channel 9 */
    uint64_t spr_starts[2], spr_qwords[2]; /* 0 from, 1 to the scratchpad */
    Ps2StoreHook prev_store;
    Ps2LoadHook prev_load;
    struct Ps2Pipe* pipe; /* non-null while the worker threads run */
    uint32_t csr_kept;
    uint64_t csr_kept_pos;
    uint32_t* csr_seen;
} Ps2Hw;

typedef struct Ps2HwStats {
    uint64_t dma;
    uint64_t hw_unsupported;
    uint64_t unsupported[PS2_HW_UNS_COUNT];
    uint64_t d1_sadr_writes;
    uint32_t d1_sadr;
    uint64_t d2_sadr_writes;
    uint32_t d2_sadr;
    uint64_t stat_writes, fdr_sets;
    uint32_t fdr;
    uint64_t gs_reads, gs_read_qwords;
    uint64_t from_spr_starts, from_spr_qwords;
    uint64_t to_spr_starts, to_spr_qwords;
    uint64_t dma_qwords, dma_tags;
} Ps2HwStats;

/* Clears hw, keeps gs, sets D_CTRL to 1 and puts the hardware's hooks in
 * front of the context's current ones. */
void ps2_hw_install(Ps2Ctx* c, Ps2Hw* hw, struct Ps2Gs* gs);
/* VIF1 takes the VIF1 channel, FIFO and registers; VU1's FBRST becomes
 * reachable through the VU0 control registers. */
void ps2_hw_attach_vif1(Ps2Ctx* c, Ps2Hw* hw, struct Ps2Vif1* vif);

/* The installed hooks; nonzero when handled. */
int hw_store(Ps2Ctx* c, uint32_t address, uint32_t width, uint64_t value, uint32_t pc);
int hw_load(Ps2Ctx* c, uint32_t address, uint32_t width, uint64_t* out, uint32_t pc);
int cop2_ctrl(Ps2Ctx* c, uint32_t reg, uint32_t write, uint32_t* value);

/* Graphics pipe hand-over. */
int ps2_hw_pipe_start(Ps2Hw* hw);
void ps2_hw_pipe_sync(Ps2Hw* hw);
void ps2_hw_pipe_stop(Ps2Hw* hw);

/* A GS privileged register as the guest reads it. */
uint64_t ps2_hw_gs_priv_read(Ps2Hw* hw, uint32_t offset);
/* Nonzero when the GS interrupt must be raised; seen holds the CSR event
 * bits the caller saw last and is updated. */
int ps2_hw_gs_irq(Ps2Hw* hw, uint32_t* seen);

void ps2_hw_stats(const Ps2Hw* hw, Ps2HwStats* out);

#ifdef __cplusplus
}
#endif

#endif
