/* The quick performance profile: a short processor benchmark and the rules
 * that turn it, the processors, the RAM and the GPU into a low, medium or
 * high profile with a cap on the internal resolution. Plain C interface. */
#ifndef PS2_HW_PROFILE_H
#define PS2_HW_PROFILE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Ps2HwProfileInput {
    int32_t cpu_threads;
    int32_t speed;    /* benchmark score, 0 unknown */
    uint64_t ram_mib;
    int32_t gpu_kind; /* 0 unknown, 1 software, 2 integrated, 3 discrete */
    uint64_t vram_mib;
    int32_t interlock; /* pixel interlock; 1 when there is no hardware renderer */
} Ps2HwProfileInput;

typedef struct Ps2HwProfile {
    int32_t level;      /* 0 low, 1 medium, 2 high */
    int32_t max_scale;  /* 1, 2, or 0 for no cap */
    int32_t threads_ok; /* worker threads allowed */
    char reason[256];
} Ps2HwProfile;

/* Processors this process may run on: the affinity mask, else SDL's logical
 * core count, at least 1. */
int ps2_hw_cpu_threads(void);
/* SDL's system RAM in MiB, 0 when SDL gives none. */
uint64_t ps2_hw_ram_mib(void);

/* Single-core score 1..10000 (100: 64 passes in 19.6 ms), 0 when unmeasured. */
int ps2_hw_cpu_speed(void);
/* Sum of the scores of count threads (1..256) running at the same time. */
int ps2_hw_cpu_speed_all(int count);

void ps2_hw_pick(const Ps2HwProfileInput* input, Ps2HwProfile* out);

/* The benchmark's pieces. A score from the shortest of five 64-pass runs, and
 * the all-core sum from each thread's 256-pass time (0: not measured). */
int ps2_hw_cpu_score(uint64_t shortest_ns);
int ps2_hw_cpu_score_all(const uint64_t* times_ns, int count);

#define PS2_HW_MIX_WORDS 65536
/* Word i = i * 2246822519. */
void ps2_hw_mix_fill(uint32_t* words);
/* One pass over PS2_HW_MIX_WORDS words; x and s carry over between passes. */
void ps2_hw_mix_pass(uint32_t* words, uint32_t* x, uint32_t* s);

/* The last timed run's final s: keeps the work from being thrown away. */
extern uint32_t cpu_sink;

#ifdef __cplusplus
}
#endif

#endif
