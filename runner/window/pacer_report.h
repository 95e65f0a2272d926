/* What the frame pacer tells about itself: the cadence line when the screen
 * and game rates change relation, a line per minute of pacing, the bench of
 * picture-to-picture intervals and the statistics record. Game thread only. */
#ifndef PS2_PACER_REPORT_H
#define PS2_PACER_REPORT_H

#include "runner/window/frame_pacer.h"

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Ps2LiveStats {
    uint64_t frame_count, black_count, resyncs, waited_ns, late, late_max_ns, late_max_at, stalls, scale_downs,
        scale_changes;
    int32_t scale;
    uint64_t shown;
    int32_t refresh_mhz, cap_mhz;
} Ps2LiveStats;

void ps2_live_stats(Ps2LiveStats* out, const Ps2Live* live);

/* The intervals to `file` (when given) and the summary into text. 0 when the
 * bench is off, holds fewer than two intervals or cannot be sorted. */
int ps2_live_bench(const Ps2Live* live, FILE* file, char* text, size_t capacity);

/* 0 unknown, 1 even, 2 uneven, 3 screen slower than the game. Even: the
 * refreshes per picture and the seconds between pictures held a refresh more
 * or less (0 exact); uneven: refresh / game whole in the first. */
int ps2_live_cadence(int refresh_mhz, int game_mhz, uint32_t* refreshes, uint32_t* seconds);

/* Pieces of the pacer's step. The cadence line takes the window's vsync, or
 * in the step the vsync the window gave for the picture. */
void ps2_live_report_cadence(Ps2Live* live, int game_mhz);
void ps2_live_report_cadence_vsync(Ps2Live* live, int game_mhz, int vsync);
void ps2_live_minute_tick(Ps2Live* live);
void ps2_live_bench_record(Ps2Live* live);

#ifdef __cplusplus
}
#endif

#endif
