/* The CPU renderer: draws each GS primitive into GS local memory at once,
 * through the on_prim, on_flush and on_writes hooks, so that the display
 * read-out shows the game without a GPU. With drawing threads the pixels of
 * a primitive may still be pending after on_prim: on_flush and on_writes
 * make GS memory current for every reader. Plain C. */
#ifndef PS2_SW_H
#define PS2_SW_H

#include "gpu/ps2_gpu.h"
#include "runtime/ps2_gs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Counter indexes; the refusals by reason follow from PS2_SW_REFUSED on. */
enum {
    PS2_SW_DRAWN = 0,
    PS2_SW_LINES = 1,
    PS2_SW_REFUSED = 9,
    PS2_SW_STAT_COUNT = 18
};

/* Refusal reasons (added to PS2_SW_REFUSED). */
enum {
    PS2_SW_UNS_TEXTURE = 0,  /* texture PSM not handled, or TW/TH above 10: not drawn */
    PS2_SW_UNS_POINT = 1,    /* points are not drawn */
    PS2_SW_UNS_AA = 4,       /* drawn without antialiasing */
    PS2_SW_UNS_DITHER = 5,   /* drawn without dithering */
    PS2_SW_UNS_FRAME = 6,    /* frame not PSMCT32/PSMCT24, or FBW 0: not drawn */
    PS2_SW_UNS_ZBUF = 7,     /* Z test on a Z buffer not PSMZ32/PSMZ24: not drawn */
    PS2_SW_UNS_MIPMAP = 8    /* drawn from level 0 only */
};

typedef struct Ps2Sw {
    Ps2Gs* gs;
    uint64_t stats[PS2_SW_STAT_COUNT];
    uint32_t* snapshot; /* 4 MiB texture copy, made on first need */
    uint32_t threads;   /* drawing threads: 1 draws inside on_prim */
    int general_only;   /* every pixel through the general pipeline (tests) */
    int lazy_bands;     /* bands draw only when memory must be current (tests) */
    void* pool;         /* the band workers, with more than one thread */
} Ps2Sw;

/* Most drawing threads the renderer starts. */
#define PS2_SW_MAX_THREADS 16

/* A zeroed renderer; null when memory runs out. */
Ps2Sw* ps2_sw_create(void);
/* Takes over on_prim, on_flush, on_writes and user of gs's hooks. */
void ps2_sw_attach(Ps2Sw* sw, Ps2Gs* gs);
/* Draws one primitive as on_prim does, into the memory of sw->gs; for a
 * renderer that hands a primitive over (sw need not be attached). */
void ps2_sw_draw(Ps2Sw* sw, const Ps2GsPrim* prim);
/* Draws everything pending: memory is current afterwards. */
void ps2_sw_flush(Ps2Sw* sw);
/* Draws with that many threads (1 to PS2_SW_MAX_THREADS), each taking its
 * own horizontal bands of every primitive; 1 draws inside on_prim. Returns
 * the number in use (1 when the threads cannot start). Call while nothing
 * is drawing. */
uint32_t ps2_sw_set_threads(Ps2Sw* sw, uint32_t threads);
Ps2RenderStats ps2_sw_stats(const Ps2Sw* sw);
/* Null is accepted. */
void ps2_sw_destroy(Ps2Sw* sw);

#ifdef __cplusplus
}
#endif

#endif
