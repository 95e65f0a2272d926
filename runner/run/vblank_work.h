/* The order of the runner's work at each vblank, kept apart from the state it
 * touches so each step can be swapped for a recorder. Game thread only. */
#ifndef PS2_VBLANK_WORK_H
#define PS2_VBLANK_WORK_H

#include "runner/window/pacer_report.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PS2_POKE_MAX 16

/* PS2_RUNNER_POKE, read once: words stored into EE RAM at every vblank. */
typedef struct Ps2PokeList {
    uint32_t offset[PS2_POKE_MAX];
    uint32_t value[PS2_POKE_MAX];
    uint32_t count;
} Ps2PokeList;

/* "addr=value" entries in hexadecimal, one separator character between them.
 * The list ends at the text's end, after 16 entries, or at an entry with no
 * "=", a number past 32 bits or an offset outside RAM; what was read before
 * stays. 1 when the whole text was taken (or it is null), else 0. */
int ps2_pokes_parse(const char* text, Ps2PokeList* out);
/* Little-endian words at their offsets, in list order. */
void ps2_pokes_write(const Ps2PokeList* list, uint8_t* ram);

/* One step per member; a null step is skipped. present returns 0 when the
 * window refused the picture. */
typedef struct Ps2VblankWork {
    void* user;
    void (*pokes)(void* user);
    void (*usage_save)(void* user);
    void (*mods)(void* user);
    void (*grafts)(void* user);
    void (*card_check)(void* user);
    void (*stats)(void* user, uint64_t vblank);
    int (*present)(void* user, uint64_t vblank);
    uint64_t stats_every; /* 0: no statistics */
} Ps2VblankWork;

#define PS2_USAGE_SAVE_EVERY 3600u
#define PS2_CARD_CHECK_EVERY 60u

/* Runs the steps for vblank v; 0 when the present was refused, else 1. */
int ps2_vblank_work(const Ps2VblankWork* w, uint64_t v);

/* The values one live statistics period is measured against. */
typedef struct Ps2LivePeriod {
    uint64_t ns, vblank;
    Ps2LiveStats live;
    uint64_t ee_wait_ns, vif_idle_ns, gs_idle_ns, gpu_ns, underruns, disc_ns, disc_sectors;
} Ps2LivePeriod;

/* The live period line for now against prev; 0 (nothing written) when prev
 * has no time yet or is not older than now. pipe 0 prints -1 for the idle
 * times. */
int ps2_live_period_line(char* out, size_t capacity, const Ps2LivePeriod* prev, const Ps2LivePeriod* now, int pipe,
                         uint64_t disc_worst_ns);

#ifdef __cplusplus
}
#endif

#endif
