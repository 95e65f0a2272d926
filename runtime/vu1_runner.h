/* The host's side of VU1: the state record is shared with compiled images
 * through "runtime/ps2_vu1.h"; this adds what only halvard calls. Plain C,
 * also includable from C++. */
#ifndef PS2_VU1_RUNNER_H
#define PS2_VU1_RUNNER_H

#include "runtime/ps2_vu1.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Taken branches a program may make when Ps2Vu.budget is 0. */
#define PS2_VU1_DEFAULT_BUDGET 0x4000000ull
/* Indexes of Ps2Vu.stops that the runner counts itself. */
enum {
    PS2_VUU_NO_IMAGE = 0,  /* a start for which no image matched micro memory */
    PS2_VUU_KICK_OVERRUN = 4 /* an XGKICK that sent 1,024 qwords without ending a packet */
};

typedef struct Ps2Vu1Stats {
    size_t images;
    uint64_t runs, kicks, kick_qwords, q_early, clip_early;
    uint64_t stops[8];
} Ps2Vu1Stats;

/* Clears the record; images/count are the game library's table. */
void ps2_vu1_init(Ps2Vu* v, struct Ps2Gs* gs, const Ps2VuImage* images, size_t count);
/* count 64-bit instructions into micro memory from instruction address instr_addr, wrapping. */
void ps2_vu1_mpg(Ps2Vu* v, uint32_t instr_addr, const uint64_t* code, uint32_t count);
/* The image whose code equals micro memory at its address (longest, then first), or null. */
const Ps2VuImage* ps2_vu1_find(Ps2Vu* v);
/* Runs one program from micro byte address micro_addr; 0 when no image matched. */
int ps2_vu1_start(Ps2Vu* v, uint32_t micro_addr);
void ps2_vu1_stats(const Ps2Vu* v, Ps2Vu1Stats* out);

#ifdef __cplusplus
}
#endif

#endif
